// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"
#include "immaginesvg.h"
#include "supporto.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>

using namespace cambiolo;

// Each test starts with a fresh folder, a preferences file asking for 2 decimals, and the Lire row
// (row 1) chosen as the input row.
class AppuntiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartellaDiLavoro> cartella;
    std::unique_ptr<Form1> form;

    // Triggers the item of the context menu that has just popped up; false, with the reason
    // logged, when there is no such menu or enabled item.
    [[nodiscard]] static bool scegli(const QString& voce) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            qWarning("no context menu is open");
            return false;
        }
        for (QAction* azione : menu->actions()) {
            // Mnemonic ampersands are stripped before comparing. The first enabled item with that
            // text is triggered, so a disabled item with the same text is passed over.
            if (azione->text().remove('&') == voce && azione->isEnabled()) {
                azione->trigger();
                menu->close();
                return true;
            }
        }
        qWarning("no enabled menu item %s", qPrintable(voce));
        return false;
    }

    static void menucontestuale(QWidget* widget) {
        // A synthetic mouse-reason context menu event at (5,5) inside the widget. It opens the
        // menu the widget builds, without a real right click.
        QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &evento);
    }

private Q_SLOTS:
    void init() {
        cartella = std::make_unique<CartellaDiLavoro>();
        // Written before the form starts, so the setting is read at startup. With 2 decimals,
        // 1.250.000 lire shows as 645,57 euro.
        scrivipreferenze("Decimali: 2\r\n");
        form = avviaform1();
        QVERIFY(form);
        // Clicking the Lire name makes row 1 the input row; the focus test later checks that
        // monetascelta is still 1.
        QTest::mouseClick(form->etinome(1), Qt::LeftButton);
    }
    void cleanup() {
        form.reset();
        cartella.reset();
    }

    void pasteReadsItalianAmounts_data() {
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<QString>("casella");
        QTest::addColumn<QString>("euro");
        // The thousands dots are dropped in the box. 1250000 / 1936,27 lire per euro ≈ 645,571,
        // shown as 645,57 with the trailing space every amount carries.
        QTest::newRow("thousands dots") << "1.250.000"
                                        << "1250000"
                                        << "645,57 ";
        QTest::newRow("lire mark") << "L. 1.250.000"
                                   << "1250000"
                                   << "645,57 ";
        // In the Lire row: marks of other currencies move the input to their rows.
        QTest::newRow("marks before") << "DM 1.234,50"
                                      << "1234,5"
                                      << "631,19 ";
        // The French-franc mark moves the input to that row. 1234,5 / 6,55957 ≈ 188,196, rounded
        // to two decimals and shown as 188,2, without the trailing zero.
        QTest::newRow("francs after") << "1.234,50 FF"
                                      << "1234,5"
                                      << "188,2 ";
        QTest::newRow("euro sign") << "€ 12,5"
                                   << "12,5"
                                   << "12,5 ";
        // -3 lire is about -0,0015 euro, which rounds at 2 decimals to a plain "0 ".
        QTest::newRow("negative") << "-3"
                                  << "-3"
                                  << "0 ";
    }
    void pasteReadsItalianAmounts() {
        QFETCH(QString, incollato);
        QFETCH(QString, casella);
        QFETCH(QString, euro);
        QApplication::clipboard()->setText(incollato);
        QTest::keyClick(form->casella(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->casella()->text(), casella);
        QCOMPARE(form->etival(0)->text(), euro);
        // A successful paste also enables the reset command.
        QVERIFY(form->voce(Voce::Azzera)->isEnabled());
    }

    void nonsenseIsRefusedWhole_data() {
        QTest::addColumn<QString>("incollato");
        QTest::newRow("two commas") << "1,2,3";
        QTest::newRow("dots out of groups") << "12.34.5";
        QTest::newRow("letters") << "abc";
        QTest::newRow("two lines") << "12\n34";
    }
    // Each malformed paste leaves the box at 1000, so the euro row stays at 1000 / 1936,27 ≈ 0,52.
    // The paste is made with Shift+Insert, the other paste key.
    void nonsenseIsRefusedWhole() {
        QFETCH(QString, incollato);
        QTest::keyClicks(form->casella(), QStringLiteral("1000"));
        QApplication::clipboard()->setText(incollato);
        QTest::keyClick(form->casella(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(form->casella()->text(), QStringLiteral("1000"));
        // Had any part of the text been taken, the box or the euro value would differ from 1000
        // and 0,52.
        QCOMPARE(form->etival(0)->text(), QStringLiteral("0,52 "));
    }

    void pastedCurrencyChoosesItsRow_data() {
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<int>("riga");
        QTest::addColumn<QString>("casella");
        QTest::addColumn<QString>("euro");
        // The riga column is the row the input must move to: 1 for lire, 3 for marks, 5 for the
        // FRF code. The euro value is still read from row 0.
        QTest::newRow("lire mark") << "L. 1.250.000" << 1 << "1250000"
                                   << "645,57 ";
        QTest::newRow("marks before") << "DM 1.234,50" << 3 << "1234,5"
                                      << "631,19 ";
        QTest::newRow("iso code after") << "1.000 FRF" << 5 << "1000"
                                        << "152,45 ";
        QTest::newRow("euro sign in the euro row") << "€ 12,5" << 0 << "12,5"
                                                   << "12,5 ";
        // Without a mark the Euro row keeps the input, and 1000 euro is shown with its thousands
        // dot, as "1.000 ".
        QTest::newRow("no mark stays") << "1.000" << 0 << "1000"
                                       << "1.000 ";
    }
    // The Euro row chosen: a pasted mark is not ignored any more.
    void pastedCurrencyChoosesItsRow() {
        QFETCH(QString, incollato);
        QFETCH(int, riga);
        QFETCH(QString, casella);
        QFETCH(QString, euro);
        QTest::mouseClick(form->etinome(0), Qt::LeftButton);
        QApplication::clipboard()->setText(incollato);
        QTest::keyClick(form->casella(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->monetascelta(), riga);
        QCOMPARE(form->casella()->text(), casella);
        QCOMPARE(form->etival(0)->text(), euro);
        // The box follows the chosen row, covering that row's amount.
        QCOMPARE(form->casella()->geometry(), form->etival(riga)->geometry());
    }

    void francsMarkInAFrancRowStaysThere() {
        // With row 7 chosen first, the ambiguous "Fr." mark is kept in that row rather than moved
        // or refused.
        QTest::mouseClick(form->etinome(7), Qt::LeftButton);
        QApplication::clipboard()->setText(QStringLiteral("Fr. 100"));
        QTest::keyClick(form->casella(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->monetascelta(), 7);
        QCOMPARE(form->etival(7)->text(), QStringLiteral("100 "));
    }

    void pastedCurrencyRefused_data() {
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("hidden row") << "L. 2.000"
                                    << "Valuta nascosta: Lire italiane";
        QTest::newRow("any of three francs")
            << "Fr. 100"
            << "Importo in Franchi belgi o Franchi francesi o Franchi lussemb.: cliccare prima "
               "sulla sua moneta";
    }
    // Refused with a message, and nothing changes.
    void pastedCurrencyRefused() {
        QFETCH(QString, incollato);
        QFETCH(QString, messaggio);
        form.reset();
        // The form is restarted so that the extra preference line is read at startup. The Lire row
        // is then refused as hidden, as the first row's message shows.
        scrivipreferenze("Monetano:01\r\nDecimali: 2\r\n");
        form = avviaform1();
        QVERIFY(form);
        QTest::mouseClick(form->etinome(0), Qt::LeftButton);
        QTest::keyClicks(form->casella(), QStringLiteral("1000"));
        QApplication::clipboard()->setText(incollato);
        // Set up before the paste, so the warning box is answered and its text and icon are
        // recorded rather than left blocking the test.
        auto visto = rispondiamessaggio();
        QTest::keyClick(form->casella(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(visto->visto);
        QCOMPARE(visto->testo, messaggio);
        QCOMPARE(visto->icona, QMessageBox::Warning);
        QCOMPARE(form->monetascelta(), 0);
        QCOMPARE(form->casella()->text(), QStringLiteral("1000"));
        // The marks row still shows 1000 euro × 1,95583, so neither the input row nor the amount
        // changed.
        QCOMPARE(form->etival(3)->text(), QStringLiteral("1.955,83 "));
    }

    void rowCopiesInWords() {
        QTest::mouseClick(form->etinome(0), Qt::LeftButton);
        QTest::keyClicks(form->casella(), QStringLiteral("1234,56"));

        menucontestuale(form->etival(0));
        QVERIFY(scegli(QStringLiteral("Copia in lettere")));
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("euro milleduecentotrentaquattro/56"));

        // The lire have no cents: rounded to whole lire, not to the two decimals shown.
        menucontestuale(form->etinome(1));
        QVERIFY(scegli(QStringLiteral("Copia in lettere")));
        // 1234,56 × 1936,27 ≈ 2.390.441,49 lire, rounded to the whole 2.390.441 spelled out here.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("lire duemilionitrecentonovantamilaquattrocentoquarantuno"));
    }

    void contextMenuAndDropPasteTheSameWay() {
        QApplication::clipboard()->setText(QStringLiteral("Lit. 2.000"));
        menucontestuale(form->casella());
        // The context menu's paste goes through the same parsing as the keys: "Lit." is taken as
        // lire and the dots dropped.
        QVERIFY(scegli(QStringLiteral("Incolla")));
        QCOMPARE(form->casella()->text(), QStringLiteral("2000"));

        QMimeData dati;
        dati.setText(QStringLiteral("3.000 ITL"));
        // A drop reaches the widget a drag has entered.
        QDragEnterEvent entrata(QPoint(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, {});
        // The drag-enter comes first; the drop reaches the box only after a drag has entered it.
        QApplication::sendEvent(form->casella(), &entrata);
        QDropEvent rilascio(QPointF(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, {});
        QApplication::sendEvent(form->casella(), &rilascio);
        QCOMPARE(form->casella()->text(), QStringLiteral("3000"));
    }

    void rowsCopyOutThreeWays() {
        QTest::mouseClick(form->etinome(0), Qt::LeftButton);
        QTest::keyClicks(form->casella(), QStringLiteral("1"));

        menucontestuale(form->etival(1));
        QVERIFY(scegli(QStringLiteral("Copia importo")));
        // The amount is copied as displayed, with its thousands dot. "Copia numero" from the same
        // row's flag leaves out the grouping.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1.936,27"));

        menucontestuale(form->bandiera(1));
        QVERIFY(scegli(QStringLiteral("Copia numero")));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1936,27"));

        menucontestuale(form->etinome(6));
        QVERIFY(scegli(QStringLiteral("Copia tutte le righe")));
        QStringList righe = QApplication::clipboard()->text().split('\n');
        // Exactly nmonete lines, so the copied text has no trailing newline that would split into
        // an extra empty line.
        QCOMPARE(righe.size(), nmonete);
        QCOMPARE(righe[0], QStringLiteral("Euro\t1"));
        // Each line is the currency's name, a tab, and its amount: 1 euro shows as 0,79 Irish
        // pounds at 2 decimals.
        QCOMPARE(righe[6], QStringLiteral("Sterline irlandesi\t0,79"));
        QCOMPARE(form->monetascelta(), 0); // copying selects nothing
    }

    // A real right click, its menu shown and closed unused: the keys still go to the box.
    void rightClickLeavesTheFocusInTheBox_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<bool>("nome");
        QTest::newRow("another row's amount") << 3 << false;
        QTest::newRow("the input row's name") << 1 << true;
    }
    void rightClickLeavesTheFocusInTheBox() {
        QFETCH(int, riga);
        QFETCH(bool, nome);
        // After init the focus is already in the box, so the typed 1 lands there.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        QCOMPARE(form->casella()->text(), QStringLiteral("1"));

        // The cast gives both branches of the conditional the same pointer type.
        QWidget* cliccato = nome ? static_cast<QWidget*>(form->etinome(riga)) : form->etival(riga);
        // QTest's press takes the application's path, focus included, but leaves the context
        // menu event to the window system, which follows the press.
        QTest::mousePress(cliccato, Qt::RightButton, {}, QPoint(5, 5));
        menucontestuale(cliccato);
        QTest::mouseRelease(cliccato, Qt::RightButton, {}, QPoint(5, 5));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        // The popup may close only after the event loop runs, so the check retries until it is
        // gone.
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QCOMPARE(QApplication::focusWidget(), form->casella());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QCOMPARE(form->casella()->text(), QStringLiteral("15"));
        // The input row is still Lire, and "5" was appended to the same box.
        QCOMPARE(form->monetascelta(), 1);
    }

    void emptyRowsOfferNothingToCopy() {
        // Row 3 is empty because nothing has been typed yet, so every item in its menu must be
        // disabled.
        menucontestuale(form->etival(3));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* azione : menu->actions())
            QVERIFY(!azione->isEnabled());
        menu->close();
    }
};

CAMBIOLO_TEST_MAIN(AppuntiTest)
#include "appunti_test.moc"
