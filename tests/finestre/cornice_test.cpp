// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' frames on whatever desktop the test runs: offscreen, and under a window manager
// or a Wayland compositor through the end-to-end desktops. The converter's first frame has the
// height of its width; each dialog holds its controls inside its client area, and keeps its
// outer size unless the frame would cut into them.
#include "form1.h"
#include "geometria.h"
#include "scala.h"
#include "supporto.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

using namespace cambiolo;

namespace {

// The size of a window's client area when it is first exposed, that is first on the screen.
class PrimaEsposizione : public QObject {
public:
    QSize cliente;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Expose && cliente.isEmpty())
            cliente = static_cast<QWindow*>(oggetto)->geometry().size();
        return false;
    }
};

} // namespace

class CorniceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstFrameHasTheHeightOfItsWidth() {
        CartellaDiLavoro cartella;
        Form1 form;
        form.winId();
        PrimaEsposizione prima;
        form.windowHandle()->installEventFilter(&prima);
        QVERIFY(form.avvio());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Whatever the window manager sends late has arrived.
        QTest::qWait(300);

        QMargins bordi = form.windowHandle()->frameMargins();
        QSize fuori = prima.cliente.grownBy(bordi);
        Scala scala(&form);
        QCOMPARE(fuori.height(),
                 scala.px(altezzaperlarghezza(scala.twips(fuori.width()), nmonete)));
        QCOMPARE(form.frameGeometry().size(), fuori);
    }

    // It opens in the middle of the screen with its caption on it: asking the window manager
    // for the frame must not move it. The fault showed in about one start in four, so several.
    void firstFrameOpensInTheMiddleOfTheScreen() {
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("Wayland gives no window a place of its choosing");
        for (int volta = 0; volta < 8; ++volta) {
            CartellaDiLavoro cartella;
            Form1 form;
            QVERIFY(form.avvio());
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QTest::qWait(300);
            QRect schermo = form.screen()->geometry();
            QRect fuori = form.frameGeometry();
            QVERIFY2(schermo.contains(fuori),
                     qPrintable(QStringLiteral("start %1: the frame lies at %2,%3")
                                    .arg(volta)
                                    .arg(fuori.left())
                                    .arg(fuori.top())));
            QPoint scarto = fuori.center() - schermo.center();
            QVERIFY2(scarto.manhattanLength() < 50,
                     qPrintable(QStringLiteral("start %1: the centre is %2,%3 off")
                                    .arg(volta)
                                    .arg(scarto.x())
                                    .arg(scarto.y())));
        }
    }

    void eachDialogHoldsItsControls_data() {
        QTest::addColumn<std::function<void(Form1&)>>("comando");
        QTest::addColumn<QSize>("progetto"); // outer size, twips
        QTest::newRow("Preferenze") << std::function<void(Form1&)>([](Form1& form) {
            form.voce(Voce::Preferenze)->trigger();
        }) << QSize(3420, 5295);
        QTest::newRow("Calcolatrice") << std::function<void(Form1&)>([](Form1& form) {
            QTest::mouseClick(form.etival(1), Qt::LeftButton);
            form.voce(Voce::Calcolatrice)->trigger();
        }) << QSize(4065, 2475);
        QTest::newRow("Info") << std::function<void(Form1&)>([](Form1& form) {
            form.voce(Voce::Info)->trigger();
        }) << QSize(3390, 3195);
    }
    void eachDialogHoldsItsControls() {
        QFETCH(std::function<void(Form1&)>, comando);
        QFETCH(QSize, progetto);
        CartellaDiLavoro cartella;
        auto form = avviaform1();
        QVERIFY(form);

        struct Misura {
            bool visto = false;
            QSize fuori, dentro;
            QStringList tagliati;
        };
        auto misura = std::make_shared<Misura>();
        quandomodale([misura](QWidget* dialogo) {
            // Measured once the window system has framed it, however late it says so; one
            // never shown counts as not seen.
            misura->visto = QTest::qWaitForWindowExposed(dialogo);
            if (misura->visto)
                QTest::qWait(300);
            misura->fuori = dialogo->frameGeometry().size();
            misura->dentro = dialogo->size();
            for (QWidget* controllo : dialogo->findChildren<QWidget*>()) {
                QRect posto(controllo->mapTo(dialogo, QPoint()), controllo->size());
                if (controllo->isVisible() && !dialogo->rect().contains(posto))
                    misura->tagliati << QString::fromLatin1(controllo->metaObject()->className()) +
                                            " " + controllo->objectName();
            }
            dialogo->close();
        });
        comando(*form);

        QVERIFY(misura->visto);
        QVERIFY2(misura->tagliati.isEmpty(), qPrintable(misura->tagliati.join(", ")));
        Scala scala(form.get());
        QSize atteso(scala.px(progetto.width()), scala.px(progetto.height()));
        // Larger outside only along a side where the frame would have cut into the controls.
        QVERIFY2(misura->fuori.width() >= atteso.width() &&
                     misura->fuori.height() >= atteso.height() &&
                     misura->dentro.width() <= atteso.width() &&
                     misura->dentro.height() <= atteso.height(),
                 qPrintable(QStringLiteral("%1x%2 outside, %3x%4 inside")
                                .arg(misura->fuori.width())
                                .arg(misura->fuori.height())
                                .arg(misura->dentro.width())
                                .arg(misura->dentro.height())));
    }
};

CAMBIOLO_TEST_MAIN(CorniceTest)
#include "cornice_test.moc"
