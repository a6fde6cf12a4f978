// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window, under a light and a dark desktop palette, read from the pixels
// the window draws.
#include "contrasto.h"
#include "finestracalcolatrice.h"
#include "form1.h"
#include "form2.h"
#include "frmabout.h"
#include "misure.h"
#include "soloitasti.h"
#include "supporto.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <memory>

using namespace cambiolo;

namespace {

// Measures every text of `finestra`, checks each and logs the faintest.
QList<TestoMisurato> controlla(QWidget* finestra) {
    QList<TestoMisurato> testi = misuratesti(finestra);
    const TestoMisurato* peggiore = nullptr;
    for (const TestoMisurato& t : testi) {
        if (t.contrasto < contrastominimo)
            QTest::qFail(qPrintable(QStringLiteral("\"%1\" in %2 reads at %3:1")
                                        .arg(t.testo, finestra->metaObject()->className())
                                        .arg(t.contrasto, 0, 'f', 2)),
                         __FILE__, __LINE__);
    }
    for (const TestoMisurato& t : testi) {
        if (!peggiore || t.contrasto < peggiore->contrasto)
            peggiore = &t;
    }
    if (peggiore)
        qInfo("%s: %lld texts, the faintest \"%s\" at %.2f:1", finestra->metaObject()->className(),
              static_cast<long long>(testi.size()), qPrintable(peggiore->testo),
              peggiore->contrasto);
    return testi;
}

// The printed page as pdftoppm (poppler-utils) draws it at 150 dots per inch.
QImage pagina(const QString& filepdf) {
    QProcess processo;
    processo.start(QStringLiteral("pdftoppm"), {"-r", "150", "-png", "-singlefile", filepdf});
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0)
        return {};
    return QImage::fromData(processo.readAllStandardOutput()).convertToFormat(QImage::Format_RGB32);
}

// Where the window lies on the page: everything that is not the paper's white.
QRect stampato(const QImage& pagina) {
    QRect r;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            if (qGray(pagina.pixel(x, y)) < 245)
                r |= QRect(x, y, 1, 1);
    return r;
}

bool misurato(const QList<TestoMisurato>& testi, const QWidget* widget) {
    return std::any_of(testi.begin(), testi.end(),
                       [widget](const TestoMisurato& t) { return t.widget == widget; });
}

} // namespace

class ContrastoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartellaDiLavoro> cartella;
    std::unique_ptr<Form1> form;
    QPalette originale;

    // The converter under `tavolozza`, with 1000 typed into the Lire row; false when it did
    // not start or convert, so the caller stops before using it.
    [[nodiscard]] bool avvia(const QPalette& tavolozza) {
        QApplication::setPalette(tavolozza);
        form = avviaform1();
        if (!form)
            return false;
        QTest::mouseClick(form->etival(1), Qt::LeftButton);
        QTest::keyClicks(form->casella(), QStringLiteral("1000"));
        [this] {
            QCOMPARE(form->etival(0)->text(), QStringLiteral("0,516457 "));
        }();
        return !QTest::currentTestFailed();
    }

    static void tavolozze() {
        QTest::addColumn<QPalette>("tavolozza");
        QTest::newRow("light") << tavolozzachiara();
        QTest::newRow("dark") << tavolozzascura();
    }

private Q_SLOTS:
    void initTestCase() {
        originale = QApplication::palette();
        senzastampante();
    }
    void init() { cartella = std::make_unique<CartellaDiLavoro>(); }
    void cleanup() {
        form.reset();
        cartella.reset();
        QApplication::setPalette(originale);
    }

    void converterRowsAndInputBoxRead_data() { tavolozze(); }
    void converterRowsAndInputBoxRead() {
        QFETCH(QPalette, tavolozza);
        QVERIFY(avvia(tavolozza));
        auto testi = controlla(form.get());
        // The cyan input row and the box over its amount, which hides the amount itself.
        QVERIFY(misurato(testi, form->etinome(1)));
        QVERIFY(misurato(testi, form->casella()));
        QVERIFY(!misurato(testi, form->etival(1)));
        QVERIFY(misurato(testi, form->etival(0)));

        // With the box hidden, the row's own amount and its name on the button face again.
        QTest::keyClick(form->casella(), Qt::Key_Return);
        testi = controlla(form.get());
        QVERIFY(misurato(testi, form->etival(1)));
        QVERIFY(misurato(testi, form->etinome(1)));

        // The keyboard's focus frame on a row reads as a control's outline must, at 3:1, and
        // leaves its text readable.
        premi(Qt::Key_Down);
        QVERIFY(form->etinome(1)->hasFocus());
        const QLabel* nome = form->etinome(1);
        QImage riga = form->cornice()->grab(nome->geometry()).toImage();
        double cornice = contrastozona(riga, QRect(1, nome->height() / 2 - 2, 3, 4));
        qInfo("the focus frame at %.2f:1", cornice);
        QCOMPARE_GE(cornice, 3.0);
        QVERIFY(misurato(controlla(form.get()), nome));
    }

    // A scheme changed while the program runs: the rows take the new button face, the input
    // row stays cyan, and every text still reads.
    void converterFollowsAChangeOfScheme() {
        QVERIFY(avvia(tavolozzachiara()));
        for (const QPalette& tavolozza : {tavolozzascura(), tavolozzachiara()}) {
            QApplication::setPalette(tavolozza);
            // The windows hear of it through the event loop.
            QTRY_COMPARE(form->palette().color(QPalette::Button),
                         tavolozza.color(QPalette::Button));
            QCOMPARE(form->etinome(0)->palette().color(QPalette::Window),
                     tavolozza.color(QPalette::Button));
            QCOMPARE(form->etival(1)->palette().color(QPalette::Window),
                     tavolozza.color(QPalette::Button));
            QCOMPARE(form->cornice()->palette().color(QPalette::Window),
                     tavolozza.color(QPalette::Button));
            QCOMPARE(form->etinome(1)->palette().color(QPalette::Window), QColor(0, 255, 255));
            controlla(form.get());
        }
    }

    void preferencesRead_data() { tavolozze(); }
    void preferencesRead() {
        QFETCH(QPalette, tavolozza);
        QVERIFY(avvia(tavolozza));
        // Checked while the dialog lives: the command ends by destroying it.
        QVERIFY(apripreferenze(*form, [](Form2* form2) {
            auto testi = controlla(form2);
            for (const QWidget* w :
                 {static_cast<QWidget*>(form2->check(0)), static_cast<QWidget*>(form2->salva()),
                  static_cast<QWidget*>(form2->textdec())})
                QVERIFY(misurato(testi, w));
        }));
    }

    void calculatorReads_data() { tavolozze(); }
    void calculatorReads() {
        QFETCH(QPalette, tavolozza);
        QVERIFY(avvia(tavolozza));
        bool aperta = false;
        quandomodale([&](QWidget* modale) {
            // Closed however the checks end, so that a failed one cannot leave F5 waiting.
            auto chiudi = qScopeGuard([modale] { modale->close(); });
            if (auto* finestra = qobject_cast<FinestraCalcolatrice*>(modale)) {
                aperta = true;
                QVERIFY(misurato(controlla(finestra), finestra->readout()));
            }
        });
        QTest::keyClick(form->casella(), Qt::Key_F5);
        QVERIFY(aperta);
    }

    void aboutReads_data() { tavolozze(); }
    void aboutReads() {
        QFETCH(QPalette, tavolozza);
        QVERIFY(avvia(tavolozza));
        bool aperta = false;
        quandomodale([&](QWidget* modale) {
            auto chiudi = qScopeGuard([modale] { modale->close(); });
            if (auto* about = qobject_cast<FrmAbout*>(modale)) {
                aperta = true;
                auto testi = controlla(about);
                for (const char* nome : {"lblVersion", "lblDes", "Label1", "email", "Command1"})
                    QVERIFY2(misurato(testi, about->findChild<QWidget*>(QLatin1String(nome))),
                             nome);
                // The credits stay black, on a background black reads on.
                QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblDes"))
                             ->palette()
                             .color(QPalette::WindowText),
                         QColor(Qt::black));
            }
        });
        form->voce(Voce::Info)->trigger();
        QVERIFY(aperta);
    }

    // The page is dark text on white whatever the screen's colours, the input row included.
    void printedPageReads_data() { tavolozze(); }
    void printedPageReads() {
        QFETCH(QPalette, tavolozza);
        QVERIFY(avvia(tavolozza));
        QVERIFY(stampaconitasti(*form, QStringLiteral("pagina.pdf")));
        QImage immagine = pagina(cartella->percorso(QStringLiteral("pagina.pdf")));
        QVERIFY2(!immagine.isNull(), "pdftoppm (poppler-utils) draws the printed page");
        QRect finestra = stampato(immagine);
        const QWidget* cliente = form->centralWidget();
        double scala = double(finestra.width()) / cliente->width();
        double peggiore = 21;
        for (int i = 0; i < nmonete; ++i) {
            for (const QLabel* label : {form->etinome(i), form->etival(i)}) {
                QRect zona(label->mapTo(cliente, label->contentsRect().topLeft()),
                           label->contentsRect().size());
                QRect sullapagina(finestra.topLeft() + zona.topLeft() * scala, zona.size() * scala);
                // A pixel in from every side: the border's edge blurs into the zone.
                double c = contrastozona(immagine, sullapagina.adjusted(2, 2, -2, -2));
                peggiore = std::min(peggiore, c);
                QVERIFY2(c >= contrastominimo, qPrintable(QStringLiteral("\"%1\" prints at %2:1")
                                                              .arg(label->text())
                                                              .arg(c, 0, 'f', 2)));
            }
        }
        qInfo("the printed page: the faintest text at %.2f:1", peggiore);
    }
};

CAMBIOLO_TEST_MAIN(ContrastoTest)
#include "contrasto_test.moc"
