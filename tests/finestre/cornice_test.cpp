// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The converter's first frame, on whatever desktop the test runs: offscreen, and under a
// window manager or a Wayland compositor through the end-to-end desktops.
#include "form1.h"
#include "geometria.h"
#include "scala.h"
#include "supporto.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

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
};

CAMBIOLO_TEST_MAIN(CorniceTest)
#include "cornice_test.moc"
