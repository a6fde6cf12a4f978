// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"
#include "geometria.h"
#include "immaginesvg.h"
#include "scala.h"
#include "supporto.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <memory>

using namespace cambiolo;

namespace {

// Checks the converter's main window: the rows shown at start, the input box that opens over a
// chosen row and its key filter, the keys that clear, hide or move between rows, and how the
// height follows the width. Each test starts a Form1 through avvia, writing a preferences file
// first when one is given. The test then clicks a row name to choose the input currency and types
// into the box casella that appears over that row's value. ciano is the colour that marks the
// chosen row's name, and sfondo reads a widget's window colour for those checks.
const QColor ciano(0, 255, 255);

QColor sfondo(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

    std::unique_ptr<CartellaDiLavoro> cartella;
    std::unique_ptr<Form1> form;

    // False when the converter did not start: the test stops at the caller's QVERIFY.
    [[nodiscard]] bool avvia(const QByteArray& preferenze = {}) {
        // The default argument is a null array, which writes no file, so the converter starts on
        // its defaults.
        if (!preferenze.isNull())
            scrivipreferenze(preferenze);
        form = avviaform1();
        return form != nullptr;
    }

    // Clicking a row's name makes it the input currency and shows the box over its value.
    void scegli(int riga) { QTest::mouseClick(form->etinome(riga), Qt::LeftButton); }

    // Value text of every row in row order, hidden rows included, since the loop covers all
    // nmonete.
    QStringList importi() const {
        QStringList testi;
        for (int i = 0; i < nmonete; ++i)
            testi << form->etival(i)->text();
        return testi;
    }

private Q_SLOTS:
    void init() { cartella = std::make_unique<CartellaDiLavoro>(); }
    void cleanup() {
        form.reset();
        cartella.reset();
    }

    // Each name label is drawn in the window's button colour until a row is chosen. Tooltips state
    // each row's rate, such as Euro / 1936,27 for row 1. Azzera and Nascondi start disabled.
    void startsWithEmptyRowsAndTooltips() {
        QVERIFY(avvia());
        QCOMPARE(form->windowTitle(), QStringLiteral("Cambiolo 2.0"));
        QVERIFY(!form->casella()->isVisible());
        QCOMPARE(importi(), QStringList(nmonete, QString()));
        for (int i = 0; i < nmonete; ++i) {
            QVERIFY(form->etinome(i)->isVisible());
            QCOMPARE(sfondo(form->etinome(i)), form->palette().color(QPalette::Button));
        }
        QCOMPARE(form->etinome(1)->text(), QStringLiteral("Lire italiane"));
        QCOMPARE(form->etival(0)->toolTip(),
                 QStringLiteral("Cliccare qui per immettere il valore in Euro"));
        QCOMPARE(form->bandiera(1)->toolTip(),
                 QStringLiteral(
                     "Cliccare qui per immettere il valore in Lire italiane (= Euro / 1936,27)"));
        QCOMPARE(form->etinome(6)->toolTip(),
                 QStringLiteral("Cliccare qui per immettere il valore in Sterline irlandesi "
                                "(= Euro / 0,787564)"));
        QVERIFY(!form->voce(Voce::Azzera)->isEnabled());
        QVERIFY(!form->voce(Voce::Nascondi)->isEnabled());
        QVERIFY(form->voce(Voce::Preferenze)->isEnabled() && form->voce(Voce::Micro)->isEnabled());
    }

    // Clicking the value label also opens the box over it. Typing 1000 in the lire row gives 1000
    // / 1936,27 = 0,516457 in the euro row. Amounts get a thousands dot and a trailing space, as
    // in "1.000 ".
    void typedAmountConvertsEveryRow() {
        QVERIFY(avvia());
        QTest::mouseClick(form->etival(1), Qt::LeftButton);
        QVERIFY(form->casella()->isVisible());
        QCOMPARE(form->casella()->geometry(), form->etival(1)->geometry());
        QCOMPARE(sfondo(form->etinome(1)), ciano);
        QVERIFY(form->voce(Voce::Nascondi)->isEnabled());
        QTest::keyClicks(form->casella(), QStringLiteral("1000"));
        QCOMPARE(form->etival(0)->text(), QStringLiteral("0,516457 "));
        QCOMPARE(form->etival(1)->text(), QStringLiteral("1.000 "));
        QCOMPARE(form->etival(2)->text(), QStringLiteral("20,83382 "));
        QCOMPARE(form->etival(10)->text(), QStringLiteral("103,540312 "));
        QVERIFY(form->voce(Voce::Azzera)->isEnabled());
    }

    // The filter keeps digits and a single comma and turns a dot into the comma. It drops any
    // second separator, signs, letters and blanks, but a leading comma stays as typed.
    void keyFilter_data() {
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<QString>("testo");
        QTest::newRow("dot becomes the comma") << "1234.5"
                                               << "1234,5";
        QTest::newRow("second dot discarded") << "1234.5.6"
                                              << "1234,56";
        QTest::newRow("second comma discarded") << "1,2,3"
                                                << "1,23";
        QTest::newRow("minus and plus discarded") << "-5+1"
                                                  << "51";
        QTest::newRow("letters and blanks discarded") << "a1 b2E"
                                                      << "12";
        QTest::newRow("comma first") << ",5"
                                     << ",5";
    }
    void keyFilter() {
        QFETCH(QString, tasti);
        QFETCH(QString, testo);
        QVERIFY(avvia());
        scegli(0);
        QTest::keyClicks(form->casella(), tasti);
        QCOMPARE(form->casella()->text(), testo);
    }

    // With "12,5" all selected, a comma would replace the selection, yet it is still refused
    // because the text already holds a comma.
    void commaInSelectedTextStillCounts() {
        QVERIFY(avvia());
        scegli(0);
        QTest::keyClicks(form->casella(), QStringLiteral("12,5"));
        form->casella()->selectAll();
        QTest::keyClick(form->casella(), Qt::Key_Comma, Qt::NoModifier);
        QCOMPARE(form->casella()->text(), QStringLiteral("12,5"));
    }

    // Esc empties the box and every row, but unlike Shift+Delete in menuKeysWinOverTheBox it
    // leaves Azzera enabled.
    void escEmptiesTheBoxAndTheRows() {
        QVERIFY(avvia());
        scegli(3);
        QTest::keyClicks(form->casella(), QStringLiteral("12"));
        QTest::keyClick(form->casella(), Qt::Key_Escape);
        QCOMPARE(form->casella()->text(), QString());
        QCOMPARE(importi(), QStringList(nmonete, QString()));
        QVERIFY(form->voce(Voce::Azzera)->isEnabled());
    }

    // The file hides rows 5 and 11, so Tab from row 10 wraps to row 0 and Shift+Tab goes back. The
    // box takes the new row's amount: 1 typed in row 10 reads as 0,004988 in row 0. From row 4,
    // Tab skips the hidden row 5.
    void tabCyclesThroughShownRows() {
        QVERIFY(avvia("Monetano:05\r\nMonetano:11\r\n"));
        scegli(10);
        QTest::keyClicks(form->casella(), QStringLiteral("1"));
        QTest::keyClick(form->casella(), Qt::Key_Tab);
        QCOMPARE(form->monetascelta(), 0);
        QCOMPARE(form->casella()->text(), QStringLiteral("0,004988"));
        QCOMPARE(sfondo(form->etinome(0)), ciano);
        QCOMPARE(sfondo(form->etinome(10)), form->palette().color(QPalette::Button));
        QTest::keyClick(form->casella(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(form->monetascelta(), 10);
        scegli(4);
        QTest::keyClick(form->casella(), Qt::Key_Tab);
        QCOMPARE(form->monetascelta(), 6); // 5 is hidden
    }

    // Return hides the box and leaves 7 in its row. After choosing again, a click on the frame
    // cornice keeps the box open, while one on the window background hides it.
    void enterAndBackgroundHideTheBox() {
        QVERIFY(avvia());
        scegli(2);
        QTest::keyClicks(form->casella(), QStringLiteral("7"));
        QTest::keyClick(form->casella(), Qt::Key_Return);
        QVERIFY(!form->casella()->isVisible());
        QCOMPARE(form->etival(2)->text(), QStringLiteral("7 "));
        QCOMPARE(sfondo(form->etinome(2)), form->palette().color(QPalette::Button));
        QVERIFY(!form->voce(Voce::Nascondi)->isEnabled());

        scegli(2);
        QTest::mouseClick(form->cornice(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(form->casella()->isVisible());
        QTest::mouseClick(form->centralWidget(), Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!form->casella()->isVisible());
    }

    // A digit typed with no row chosen raises the same warning as F5 does in the calculator tests.
    void keyWithoutSelectionWarns() {
        QVERIFY(avvia());
        auto visto = rispondiamessaggio();
        QTest::keyClick(form->centralWidget(), Qt::Key_5);
        QVERIFY(visto->visto);
        QCOMPARE(visto->testo, QStringLiteral("Prima, devi cliccare sulla moneta di input"));
        QCOMPARE(visto->titolo, QStringLiteral("Cambiolo"));
        QCOMPARE(visto->icona, QMessageBox::Warning);
    }

    // Menu shortcuts win over the box's own editing. Shift+Delete clears every row instead of
    // deleting the selection, and Ctrl+X closes the window instead of cutting.
    void menuKeysWinOverTheBox() {
        QVERIFY(avvia());
        scegli(1);
        QTest::keyClicks(form->casella(), QStringLiteral("1000"));
        form->casella()->selectAll();
        QTest::keyClick(form->casella(), Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(importi(), QStringList(nmonete, QString()));
        QCOMPARE(form->casella()->text(), QString());
        QVERIFY(!form->voce(Voce::Azzera)->isEnabled());

        QTest::keyClicks(form->casella(), QStringLiteral("55"));
        form->casella()->selectAll();
        QTest::keyClick(form->casella(), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->casella()->text(), QStringLiteral("55")); // closed, nothing cut
    }

    // With no decimals, 1 in row 3 shows as 1 in row 0. Choosing row 0 starts the box from that
    // rounded 1, selected, and row 3 is recomputed from it as 2.
    void reselectingRebasesOnTheRoundedRow() {
        QVERIFY(avvia("Decimali: 0\r\n"));
        scegli(3);
        QTest::keyClicks(form->casella(), QStringLiteral("1"));
        QCOMPARE(form->etival(0)->text(), QStringLiteral("1 "));
        scegli(0);
        QCOMPARE(form->casella()->text(), QStringLiteral("1"));
        QCOMPARE(form->casella()->selectedText(), QStringLiteral("1"));
        QCOMPARE(form->etival(3)->text(), QStringLiteral("2 "));
    }

    void clickingWithoutAmountShowsAnEmptyBox() {
        QVERIFY(avvia());
        scegli(5);
        QVERIFY(form->casella()->isVisible());
        QCOMPARE(form->casella()->text(), QString());
    }

    // altezza converts a width into the height altezzaperlarghezza gives for all rows. F4 switches
    // between widths 5400 and 8400 and changes the menu caption. A resize narrower than 5400 is
    // brought back to 5400. QTRY waits because the new geometry may not apply at once.
    void heightFollowsWidthAndMicroToggles() {
        QVERIFY(avvia());
        Scala scala(form.get());
        auto altezza = [&](double larghezza) {
            return scala.px(altezzaperlarghezza(larghezza, nmonete));
        };
        QCOMPARE(form->frameGeometry().height(),
                 altezza(scala.twips(form->frameGeometry().width())));

        QTest::keyClick(form.get(), Qt::Key_F4);
        QTRY_COMPARE(form->frameGeometry().width(), scala.px(5400));
        QTRY_COMPARE(form->frameGeometry().height(), altezza(5400));
        QCOMPARE(form->voce(Voce::Micro)->text(), QStringLiteral("&Dimensioni originarie"));

        QTest::keyClick(form.get(), Qt::Key_F4);
        QTRY_COMPARE(form->frameGeometry().width(), scala.px(8400));
        QTRY_COMPARE(form->frameGeometry().height(), altezza(8400));
        QCOMPARE(form->voce(Voce::Micro)->text(), QStringLiteral("&Micro"));

        form->resize(scala.px(3000), 100);
        QTRY_COMPARE(form->frameGeometry().width(), scala.px(5400));
        QTRY_COMPARE(form->frameGeometry().height(), altezza(5400));
    }

    // Asked for the largest width Qt allows, the window stays within what the screens show,
    // its height tied to the width as ever.
    void neverLargerThanTheScreens() {
        QVERIFY(avvia());
        Scala scala(form.get());
        const QSize schermo = form->screen()->virtualSize();
        QVERIFY(schermo.width() >= scala.px(8400)); // else the original width would win
        // QWIDGETSIZE_MAX asks for more than any screen holds, so only the window's own bound can
        // stop it.
        form->resize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        QTRY_VERIFY(form->frameGeometry().width() > scala.px(8400));
        QCOMPARE_LE(form->frameGeometry().width(), schermo.width());
        QCOMPARE_LE(form->frameGeometry().height(), schermo.height());
        QCOMPARE(
            form->frameGeometry().height(),
            scala.px(altezzaperlarghezza(scala.twips(form->frameGeometry().width()), nmonete)));
    }

    // After F4 shrinks the window, the open box is laid again over row 7 and takes that row's new
    // font size.
    void layoutKeepsTheBoxOverItsRow() {
        QVERIFY(avvia());
        scegli(7);
        QTest::keyClick(form.get(), Qt::Key_F4);
        QTRY_COMPARE(form->frameGeometry().width(), Scala(form.get()).px(5400));
        QVERIFY(form->casella()->isVisible());
        QCOMPARE(form->casella()->geometry(), form->etival(7)->geometry());
        QCOMPARE(form->casella()->font().pointSize(), form->etival(7)->font().pointSize());
    }

    // Maximised, Micro is disabled, and the frame cornice is narrower than the central widget by
    // 350 units once converted. Restoring the window enables Micro again.
    void maximisedFillsTheScreenAndDisablesMicro() {
        QVERIFY(avvia());
        form->showMaximized();
        QTRY_VERIFY(!form->voce(Voce::Micro)->isEnabled());
        QTRY_COMPARE(form->cornice()->width(),
                     form->centralWidget()->width() - Scala(form.get()).px(350));
        form->showNormal();
        QTRY_VERIFY(form->voce(Voce::Micro)->isEnabled());
    }
};

CAMBIOLO_TEST_MAIN(Form1Test)
#include "form1_test.moc"
