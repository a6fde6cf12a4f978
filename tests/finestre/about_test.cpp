// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"
#include "frmabout.h"
#include "geometria.h"
#include "scala.h"
#include "supporto.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

using namespace cambiolo;

// Each test gets a fresh working folder in init(); the form is built inside the test itself, and
// only after that folder exists.
class FrmAboutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartellaDiLavoro> cartella;
    std::unique_ptr<Form1> form;

private Q_SLOTS:
    void init() { cartella = std::make_unique<CartellaDiLavoro>(); }
    void cleanup() {
        // The form is released before the working folder, the reverse of the order in which they
        // were created.
        form.reset();
        cartella.reset();
    }

    void showsTheVersionCentredAndClosesOnEnterOrEsc_data() {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QPoint>("dove");
        QTest::newRow("Enter") << int(Qt::Key_Return) << QPoint();
        QTest::newRow("Esc") << int(Qt::Key_Escape) << QPoint();
        // Moves Form1 to (-300,-250), partly past the screen's corner. The box is still expected
        // exactly where centra puts it, not pulled back onto the screen.
        QTest::newRow("Form1 past the screen's corner")
            << int(Qt::Key_Return) << QPoint(-300, -250);
    }
    void showsTheVersionCentredAndClosesOnEnterOrEsc() {
        QFETCH(int, tasto);
        QFETCH(QPoint, dove);
        form = std::make_unique<Form1>();
        QVERIFY(form->avvio());
        if (!dove.isNull())
            form->move(dove);
        Scala scala(form.get());
        QRect qui = form->frameGeometry();
        // The expected place is worked out in twips from Form1's outer frame, with the box's outer
        // size set to 3390 by 3195 twips. It is turned back into pixels for the comparison at the
        // end.
        Rettangolo atteso = centra({scala.twips(qui.left()), scala.twips(qui.top()),
                                    scala.twips(qui.width()), scala.twips(qui.height())},
                                   3390, 3195);

        struct Visto {
            QString versione;
            QRect posto;
            bool chiuso = false;
        };
        // Shared so that what the handler records while the box is up can still be read here once
        // the trigger returns.
        auto visto = std::make_shared<Visto>();
        quandomodale([visto, tasto](QWidget* modale) {
            // Other modal windows are skipped, so only the about box is checked.
            auto* about = qobject_cast<FrmAbout*>(modale);
            if (!about)
                return;
            visto->versione = about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
            visto->posto = about->frameGeometry();
            QWidget* fuoco = about->focusWidget();
            // The key goes to the focused control when there is one, otherwise to the box itself.
            QTest::keyClick(fuoco ? fuoco : about, Qt::Key(tasto));
            // Visibility is read straight after the key, before the close below can hide the box
            // anyway.
            visto->chiuso = !about->isVisible();
            // A box that stayed open would hold the test forever.
            about->close();
        });
        form->voce(Voce::Info)->trigger();

        QVERIFY(visto->chiuso);
        // The label must read "Versione" followed by the title's second space-separated word: a
        // title "A 1.2 b" expects "Versione 1.2".
        QCOMPARE(visto->versione, "Versione " + form->windowTitle().section(' ', 1));
        QCOMPARE(visto->posto, QRect(scala.px(atteso.left), scala.px(atteso.top), scala.px(3390),
                                     scala.px(3195)));
    }
};

CAMBIOLO_TEST_MAIN(FrmAboutTest)
#include "about_test.moc"
