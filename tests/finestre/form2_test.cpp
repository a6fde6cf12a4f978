// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"
#include "form2.h"
#include "geometria.h"
#include "scala.h"
#include "supporto.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace cambiolo;

namespace {

// Checks the preferences dialog Form2 opened from the converter: its opening state and placement,
// the buttons that tick currencies, the rule of at least two rows, the decimals box with its paste
// paths, cancelling, and saving to cambiolo.ini in the working folder. Most tests start a
// converter with avvia, act inside the open dialog through preferenze, and check the converter
// once the dialog has closed. The decimals-box tests open a Form2 alone through dialogo. contenuto
// gives a file's bytes, or an empty array when the file cannot be opened.
const QColor ciano(0, 255, 255);

QByteArray contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The clicks and keys of a user who hides some currencies, types the decimals and perhaps
// asks for a save.
void scegli(Form2* form2, const QList<int>& danascondere, Qt::Key cifra, bool salva) {
    // Each index is clicked once, so a currency ticked at opening ends unticked.
    for (int i : danascondere)
        QTest::mouseClick(form2->check(i), Qt::LeftButton);
    QTest::mouseClick(form2->textdec(), Qt::LeftButton);
    QTest::keyClick(form2->textdec(), cifra);
    if (salva)
        QTest::mouseClick(form2->salva(), Qt::LeftButton);
}

} // namespace

class Form2Test : public QObject {
    Q_OBJECT

    std::unique_ptr<CartellaDiLavoro> cartella;
    std::unique_ptr<Form1> form;

    // The preferences file's path in this test's folder. Tests check that it is absent, what it
    // contains, or that a folder occupies the path.
    QString ini() const { return cartella->percorso(QStringLiteral("cambiolo.ini")); }

    // False when the converter did not start: the test stops at the caller's QVERIFY.
    [[nodiscard]] bool avvia(const QByteArray& preferenze = {}) {
        if (!preferenze.isNull())
            scrivipreferenze(preferenze);
        form = avviaform1();
        return form != nullptr;
    }

    // False when the dialog never opened, so `azione` checked nothing.
    [[nodiscard]] bool preferenze(const std::function<void(Form2*)>& azione) {
        return apripreferenze(*form, azione);
    }

    void inserisci(int riga, const QString& importo) {
        QTest::mouseClick(form->etinome(riga), Qt::LeftButton);
        QTest::keyClicks(form->casella(), importo);
    }

    // Indices of the rows whose name label is visible, in ascending order.
    QList<int> righe() const {
        QList<int> mostrate;
        for (int i = 0; i < nmonete; ++i) {
            if (form->etinome(i)->isVisible())
                mostrate << i;
        }
        return mostrate;
    }

    // A dialog of its own, open on 6 decimals, for what happens inside the decimals box.
    std::unique_ptr<Form2> dialogo() {
        auto form2 = std::make_unique<Form2>();
        // Set before show, so the dialog opens with 6 in the box.
        form2->textdec()->setText(QStringLiteral("6"));
        form2->show();
        form2->activateWindow();
        if (!QTest::qWaitForWindowActive(form2.get()))
            return nullptr;
        // Focus is given after activation. The tests then wait until the 6 is selected before they
        // send keys.
        form2->textdec()->setFocus();
        return form2;
    }

private Q_SLOTS:
    void init() { cartella = std::make_unique<CartellaDiLavoro>(); }
    void cleanup() {
        form.reset();
        cartella.reset();
    }

    void opensOnTheCurrentSettings() {
        QVERIFY(avvia("Monetano:05\r\nMonetano:11\r\n"));
        // The file hides rows 5 and 11, so those two open unticked. The decimals box shows 6.
        QVERIFY(preferenze([this](Form2* form2) {
            QCOMPARE(form2->windowTitle(), QStringLiteral("Preferenze"));
            for (int i = 0; i < nmonete; ++i) {
                QCOMPARE(form2->check(i)->isChecked(), i != 5 && i != 11);
                QCOMPARE(form2->check(i)->text().toStdString(),
                         valute[static_cast<size_t>(i)].nome);
            }
            QCOMPARE(form2->textdec()->text(), QStringLiteral("6"));
            QVERIFY(!form2->salva()->isChecked());
            QCOMPARE(form2->palette().color(QPalette::Window), ciano);
            QCOMPARE(form2->check(0)->palette().color(QPalette::Window), QColor(192, 192, 192));

            Scala scala(form.get());
            QRect f = form->frameGeometry();
            Rettangolo form1{scala.twips(f.left()), scala.twips(f.top()), scala.twips(f.width()),
                             scala.twips(f.height())};
            // The outer size is 3420 by 5295, larger only where the frame would cut into the
            // controls (this platform's thin border cuts into "salva"), and centred as it is.
            QSize fuori = form2->frameGeometry().size();
            QVERIFY(fuori.width() >= scala.px(3420) && fuori.height() >= scala.px(5295));
            QVERIFY(form2->width() <= scala.px(3420) && form2->height() <= scala.px(5295));
            QCOMPARE(form2->frameGeometry(), scala.px(centra(form1, scala.twips(fuori.width()),
                                                             scala.twips(fuori.height()))));
            QCOMPARE(form2->minimumSize(), form2->maximumSize());
            QVERIFY(!(form2->windowFlags() &
                      (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

            // Ticking save and then leaving through Esci must not carry the tick over to the next
            // opening.
            QTest::mouseClick(form2->salva(), Qt::LeftButton);
            QTest::mouseClick(form2->command1(Comando::Esci), Qt::LeftButton);
        }));
        // Unticked again at the next opening.
        QVERIFY(preferenze([](Form2* form2) { QVERIFY(!form2->salva()->isChecked()); }));
    }

    // SoloEuroLira ticks rows 0 and 1 only. Tutte ticks every listed row, even the two the file
    // had hidden.
    void buttonsTickAndOkShowsTheRows_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Comando>("bottone");
        QTest::addColumn<QList<int>>("mostrate");
        QTest::newRow("Solo Euro e Lira")
            << QByteArray() << Comando::SoloEuroLira << QList<int>{0, 1};
        QTest::newRow("Tutte") << QByteArray("Monetano:05\r\nMonetano:11\r\n") << Comando::Tutte
                               << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    }
    void buttonsTickAndOkShowsTheRows() {
        QFETCH(QByteArray, file);
        QFETCH(Comando, bottone);
        QFETCH(QList<int>, mostrate);
        QVERIFY(avvia(file));
        QVERIFY(preferenze([bottone, mostrate](Form2* form2) {
            QTest::mouseClick(form2->command1(bottone), Qt::LeftButton);
            for (int i = 0; i < nmonete; ++i)
                QCOMPARE(form2->check(i)->isChecked(), mostrate.contains(i));
            // After either button, focus rests on O.K.
            QCOMPARE(form2->focusWidget(), form2->command1(Comando::OK));
            QTest::mouseClick(form2->command1(Comando::OK), Qt::LeftButton);
        }));
        QCOMPARE(righe(), mostrate);
        for (int i : mostrate)
            QCOMPARE(form->etival(i)->text(), QString()); // no amount entered yet
        Scala scala(form.get());
        // The height is recomputed for the number of rows shown, not for all of them.
        QCOMPARE(form->frameGeometry().height(),
                 scala.px(altezzaperlarghezza(scala.twips(form->frameGeometry().width()),
                                              static_cast<int>(mostrate.size()))));
    }

    // After SoloEuroLira, unticking row 1 leaves one currency. O.K. then warns and keeps the
    // dialog open, and Esci leaves every row shown.
    void fewerThanTwoCurrenciesWarns() {
        QVERIFY(avvia());
        QVERIFY(preferenze([](Form2* form2) {
            QTest::mouseClick(form2->command1(Comando::SoloEuroLira), Qt::LeftButton);
            QTest::mouseClick(form2->check(1), Qt::LeftButton);
            auto visto = rispondiamessaggio();
            QTest::mouseClick(form2->command1(Comando::OK), Qt::LeftButton);
            QVERIFY(visto->visto);
            QCOMPARE(visto->testo, QStringLiteral("Almeno due monete presenti!"));
            QCOMPARE(visto->titolo, QStringLiteral("Cambiolo"));
            QCOMPARE(visto->icona, QMessageBox::Warning);
            QVERIFY(form2->isVisible());
            QTest::mouseClick(form2->command1(Comando::Esci), Qt::LeftButton);
        }));
        QCOMPARE(righe().size(), nmonete);
    }

    // Row 3 is the input row. Hiding it closes the box and clears both the row's colour and
    // Nascondi. Hiding row 0 keeps the box over row 3, which moves up.
    void hidingACurrency_data() {
        QTest::addColumn<int>("nascosta");
        QTest::newRow("the input currency: the box closes") << 3;
        QTest::newRow("another: the box follows its row") << 0;
    }
    void hidingACurrency() {
        QFETCH(int, nascosta);
        QVERIFY(avvia());
        inserisci(3, QStringLiteral("1"));
        QVERIFY(preferenze([nascosta](Form2* form2) {
            QTest::mouseClick(form2->check(nascosta), Qt::LeftButton);
            QTest::mouseClick(form2->command1(Comando::OK), Qt::LeftButton);
        }));
        QList<int> mostrate = righe();
        QCOMPARE(mostrate.size(), nmonete - 1);
        QVERIFY(!mostrate.contains(nascosta));
        // The rows close up: one pitch from each shown row to the next.
        int passo = form->etinome(mostrate[1])->y() - form->etinome(mostrate[0])->y();
        for (qsizetype j = 1; j < mostrate.size(); ++j)
            QCOMPARE(form->etinome(mostrate[j])->y() - form->etinome(mostrate[j - 1])->y(), passo);

        bool inputnascosto = nascosta == 3;
        QCOMPARE(form->casella()->isVisible(), !inputnascosto);
        QCOMPARE(form->etinome(3)->palette().color(QPalette::Window),
                 inputnascosto ? form->palette().color(QPalette::Button) : ciano);
        QCOMPARE(form->voce(Voce::Nascondi)->isEnabled(), !inputnascosto);
        if (!inputnascosto)
            QCOMPARE(form->casella()->geometry(), form->etival(3)->geometry());
    }

    // 1 euro shows 0,787564 in row 6. After choosing 2 decimals it shows 0,79, the box keeps 1,
    // and no file is written because save was not ticked.
    void decimalsRerenderEveryAmount() {
        QVERIFY(avvia());
        inserisci(0, QStringLiteral("1"));
        QCOMPARE(form->etival(6)->text(), QStringLiteral("0,787564 "));
        QVERIFY(preferenze([](Form2* form2) {
            QTest::mouseClick(form2->textdec(), Qt::LeftButton);
            // Clicking the box selects its 6, so the digit typed next replaces it and sends the
            // focus to O.K.
            QTRY_COMPARE(form2->textdec()->selectedText(), QStringLiteral("6"));
            QTest::keyClick(form2->textdec(), Qt::Key_2);
            QCOMPARE(form2->textdec()->text(), QStringLiteral("2"));
            QCOMPARE(form2->focusWidget(), form2->command1(Comando::OK));
            // Enter on a currency presses the default button, O.K.
            form2->check(4)->setFocus();
            QTest::keyClick(form2->check(4), Qt::Key_Return);
        }));
        QCOMPARE(form->etival(6)->text(), QStringLiteral("0,79 "));
        QCOMPARE(form->etival(1)->text(), QStringLiteral("1.936,27 "));
        QCOMPARE(form->casella()->text(), QStringLiteral("1"));
        QVERIFY(!QFile::exists(ini()));
    }

    // Four ways of leaving without O.K.
    void cancellingChangesNothing_data() {
        QTest::addColumn<QString>("modo");
        QTest::newRow("Esci") << "Esci";
        QTest::newRow("Esc on a currency") << "Esc";
        QTest::newRow("Esc in the decimals box") << "Esc in TextDec";
        QTest::newRow("close button") << "close";
    }
    void cancellingChangesNothing() {
        QFETCH(QString, modo);
        QVERIFY(avvia());
        inserisci(0, QStringLiteral("1"));
        QVERIFY(preferenze([modo](Form2* form2) {
            // Hides rows 2 and 7, types 3 decimals and ticks save, so a cancel has changes to
            // discard.
            scegli(form2, {2, 7}, Qt::Key_3, true);
            if (modo == QStringLiteral("Esci")) {
                QTest::mouseClick(form2->command1(Comando::Esci), Qt::LeftButton);
            } else if (modo == QStringLiteral("Esc")) {
                form2->check(0)->setFocus();
                QTest::keyClick(form2->check(0), Qt::Key_Escape);
            } else if (modo == QStringLiteral("Esc in TextDec")) {
                form2->textdec()->setFocus();
                QTest::keyClick(form2->textdec(), Qt::Key_Escape);
            } else {
                form2->close();
            }
            QVERIFY(!form2->isVisible());
        }));
        QCOMPARE(righe().size(), nmonete);
        QCOMPARE(form->etival(6)->text(), QStringLiteral("0,787564 "));
        QVERIFY(form->casella()->isVisible());
        QVERIFY(!QFile::exists(ini()));
    }

    // Ticked, the file is rewritten with the hidden rows as two-digit indices and the decimals.
    // Unticked, the earlier file stays byte for byte.
    void okSavesOnlyWhenAsked_data() {
        QTest::addColumn<bool>("salva");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("ticked") << true
                                << QByteArray("Monetano:02\r\nMonetano:07\r\nDecimali: 2\r\n\r\n");
        QTest::newRow("unticked") << false << QByteArray("Decimali: 4\n");
    }
    void okSavesOnlyWhenAsked() {
        QFETCH(bool, salva);
        QFETCH(QByteArray, file);
        QVERIFY(avvia("Decimali: 4\n"));
        QVERIFY(preferenze([salva](Form2* form2) {
            scegli(form2, {2, 7}, Qt::Key_2, salva);
            QTest::mouseClick(form2->command1(Comando::OK), Qt::LeftButton);
        }));
        QCOMPARE(contenuto(ini()), file);
        // Ten rows show either way, so the choices take effect whether or not they are saved.
        QCOMPARE(righe().size(), 10);
    }

    // A second Form1 reads the file saved by the first, so rows 2 and 7 stay hidden and 2 decimals
    // apply.
    void savedFileIsReadAtTheNextStart() {
        QVERIFY(avvia());
        QVERIFY(preferenze([](Form2* form2) {
            scegli(form2, {2, 7}, Qt::Key_2, true);
            QTest::mouseClick(form2->command1(Comando::OK), Qt::LeftButton);
        }));
        // Assigning destroys the earlier converter before the new one starts.
        form = std::make_unique<Form1>();
        QVERIFY(form->avvio());
        QCOMPARE(righe(), (QList<int>{0, 1, 3, 4, 5, 6, 8, 9, 10, 11}));
        inserisci(0, QStringLiteral("1"));
        QCOMPARE(form->etival(6)->text(), QStringLiteral("0,79 "));
    }

    // A folder at the file's path makes the save fail. The critical message appears, yet the 2
    // decimals are already in force and the folder stays.
    void failedSaveKeepsTheSettingsInForce() {
        QVERIFY(avvia());
        // Created after the start, which would refuse to read a folder.
        QVERIFY(QDir().mkdir(ini()));
        inserisci(0, QStringLiteral("1"));
        // Made up front, so visto is never null even if the dialog never opens and the lambda
        // never reassigns it.
        auto visto = std::make_shared<MessaggioVisto>();
        QVERIFY(preferenze([&visto](Form2* form2) {
            scegli(form2, {}, Qt::Key_2, true);
            // The message comes once the dialog has gone.
            visto = rispondiamessaggio();
            QTest::mouseClick(form2->command1(Comando::OK), Qt::LeftButton);
        }));
        QVERIFY(visto->visto);
        QCOMPARE(visto->testo, QStringLiteral("Impossibile salvare"));
        QCOMPARE(visto->titolo, QStringLiteral("Errore 21"));
        QCOMPARE(visto->icona, QMessageBox::Critical);
        QCOMPARE(form->etival(6)->text(), QStringLiteral("0,79 "));
        QVERIFY(QFileInfo(ini()).isDir());
    }

    // Indices 12 and -1 fall outside the rows listed in the Tutte case, and a folder cannot be
    // read as the file. Each case must stop the start.
    void damagedFileStopsTheStart_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("index 12") << QByteArray("Monetano:12\r\n");
        QTest::newRow("index -1") << QByteArray("Decimali: 2\r\nMonetano:-1\r\n");
        QTest::newRow("a folder") << QByteArray();
    }
    void damagedFileStopsTheStart() {
        QFETCH(QByteArray, file);
        // A null array marks the folder case.
        if (file.isNull()) {
            QVERIFY(QDir().mkdir(ini()));
        } else {
            QFile scritto(ini());
            QVERIFY(scritto.open(QIODevice::WriteOnly));
            scritto.write(file);
        }
        // avvio fails with a plain "errore" message and no icon, and the window is never shown.
        Form1 form1;
        auto visto = rispondiamessaggio();
        QVERIFY(!form1.avvio());
        QVERIFY(visto->visto);
        QCOMPARE(visto->testo, QStringLiteral("errore"));
        QCOMPARE(visto->titolo, QStringLiteral("Cambiolo"));
        QCOMPARE(visto->icona, QMessageBox::NoIcon);
        QVERIFY(!form1.isVisible());
    }

    // Only a digit key replaces the selected 6. Letters, minus and the editing keys leave it as it
    // is.
    void decimalsBoxTakesOneDigitKey_data() {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QString>("testo");
        QTest::newRow("digit replaces") << int(Qt::Key_4) << "4";
        QTest::newRow("letter") << int(Qt::Key_A) << "6";
        QTest::newRow("minus") << int(Qt::Key_Minus) << "6";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "6";
        QTest::newRow("Delete") << int(Qt::Key_Delete) << "6";
    }
    void decimalsBoxTakesOneDigitKey() {
        QFETCH(int, tasto);
        QFETCH(QString, testo);
        auto form2 = dialogo();
        QVERIFY(form2);
        QTRY_COMPARE(form2->textdec()->selectedText(), QStringLiteral("6"));
        QTest::keyClick(form2->textdec(), static_cast<Qt::Key>(tasto));
        QCOMPARE(form2->textdec()->text(), testo);
        // Focus moves to O.K. exactly when a digit was taken.
        QCOMPARE(form2->focusWidget() == form2->command1(Comando::OK),
                 testo != QStringLiteral("6"));
    }

    // A paste through the context menu or Shift+Insert is taken only when the clipboard holds one
    // digit. Ctrl+V and a drop beside the digit both leave 6.
    void decimalsBoxTakesOneDigitPasted_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("appunti");
        QTest::addColumn<QString>("testo");
        QTest::newRow("menu, one digit") << "menu"
                                         << "3"
                                         << "3";
        QTest::newRow("menu, two digits") << "menu"
                                          << "12"
                                          << "6";
        QTest::newRow("menu, letters") << "menu"
                                       << "abc"
                                       << "6";
        QTest::newRow("Shift+Insert, one digit") << "Shift+Insert"
                                                 << "4"
                                                 << "4";
        QTest::newRow("Shift+Insert, two digits") << "Shift+Insert"
                                                  << "12"
                                                  << "6";
        QTest::newRow("Ctrl+V is a control character") << "Ctrl+V"
                                                       << "3"
                                                       << "6";
        QTest::newRow("drop beside the digit") << "drop"
                                               << "3"
                                               << "6";
    }
    void decimalsBoxTakesOneDigitPasted() {
        QFETCH(QString, modo);
        QFETCH(QString, appunti);
        QFETCH(QString, testo);
        auto form2 = dialogo();
        QVERIFY(form2);
        QLineEdit* box = form2->textdec();
        QTRY_COMPARE(box->selectedText(), QStringLiteral("6"));
        QApplication::clipboard()->setText(appunti);
        if (modo == QStringLiteral("menu")) {
            // The standard menu is created and owned here. Its Paste action is triggered directly,
            // without showing the menu.
            std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
            // Qt's own untranslated caption, as the test loads no translation.
            auto azioni = menu->actions();
            auto incolla = std::find_if(azioni.begin(), azioni.end(), [](const QAction* azione) {
                return azione->text().startsWith(QStringLiteral("&Paste"));
            });
            QVERIFY(incolla != azioni.end());
            (*incolla)->trigger();
        } else if (modo == QStringLiteral("Shift+Insert")) {
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (modo == QStringLiteral("Ctrl+V")) {
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            QMimeData dati;
            dati.setText(appunti);
            // Near the right edge and halfway down, beside the 6.
            QPoint punto(box->width() - 2, box->height() / 2);
            QDragEnterEvent entrata(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &entrata);
            QDropEvent rilascio(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &rilascio);
            // The box accepts the drop event, even though the expected text stays 6.
            QVERIFY(rilascio.isAccepted());
        }
        QCOMPARE(box->text(), testo);
    }
};

CAMBIOLO_TEST_MAIN(Form2Test)
#include "form2_test.moc"
