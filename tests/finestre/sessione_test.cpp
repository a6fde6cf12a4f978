// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole session, as a user has it: start, convert, the calculator, the preferences saved, the
// page printed into a PDF file, the About box, then Esci. Its checks are light: it is there to
// be run under a leak checker (LeakSanitizer in the sanitizer build, valgrind's memcheck in the
// others), which then sees every part of the program allocate and let go.
#include "finestracalcolatrice.h"
#include "form1.h"
#include "form2.h"
#include "supporto.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace cambiolo;

class SessioneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { senzastampante(); }

    void startConvertComputeSavePrintQuit() {
        CartellaDiLavoro cartella;
        auto form = avviaform1();
        QVERIFY(form);

        QTest::mouseClick(form->etinome(1), Qt::LeftButton);
        QTest::keyClicks(form->casella(), QStringLiteral("1000"));
        QCOMPARE(form->etival(0)->text(), QStringLiteral("0,516457 "));

        quandomodale([](QWidget* modale) {
            QWidget* fuoco = modale->focusWidget();
            QTest::keyClicks(fuoco, QStringLiteral("c2x3="));
            for (auto* b : modale->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("O.K."))
                    b->click();
        });
        QTest::keyClick(form.get(), Qt::Key_F5);
        QCOMPARE(form->casella()->text(), QStringLiteral("6"));

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        quandomodale([](QWidget* modale) {
            auto* form2 = qobject_cast<Form2*>(modale);
            QVERIFY(form2);
            QTest::mouseClick(form2->check(5), Qt::LeftButton);
            QTest::mouseClick(form2->textdec(), Qt::LeftButton);
            QTest::keyClick(form2->textdec(), Qt::Key_2);
            QTest::mouseClick(form2->salva(), Qt::LeftButton);
            QTest::mouseClick(form2->command1(Comando::OK), Qt::LeftButton);
        });
        QTest::keyClick(form.get(), Qt::Key_F3);
        QVERIFY(QFile::exists(cartella.percorso(QStringLiteral("cambiolo.ini"))));

        // No printer: a word of warning, then the file dialog takes a name.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        quandomodale([](QWidget* modale) {
            quandomodale([](QWidget* modale) {
                QVERIFY(qobject_cast<QFileDialog*>(modale));
                QWidget* campo = modale->focusWidget();
                QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(campo, QStringLiteral("pagina.pdf"));
                QTest::keyClick(campo, Qt::Key_Return);
            });
            qobject_cast<QMessageBox*>(modale)->buttons().front()->click();
        });
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(QFile(cartella.percorso(QStringLiteral("pagina.pdf"))).size() > 0);

        quandomodale([](QWidget* modale) { QTest::keyClick(modale, Qt::Key_Return); });
        form->voce(Voce::Info)->trigger();

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!form->isVisible());
    }
};

CAMBIOLO_TEST_MAIN(SessioneTest)
#include "sessione_test.moc"
