// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "finestracalcolatrice.h"
#include "form1.h"
#include "geometria.h"
#include "immaginesvg.h"
#include "scala.h"
#include "supporto.h"
#include "testo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <functional>
#include <memory>

using namespace cambiolo;

namespace {

// Drives the converter's calculator window with real key presses and clicks, and checks its
// readout, its look, where it opens and what it hands back to the converter's input box. Each test
// builds a fresh converter with avvia, which picks a row and types an amount. calcola then presses
// F5 and runs the test's steps inside the calculator while it is the active modal window, and
// closes whatever the steps left open. init and cleanup rebuild the working folder and the
// converter for each slot. duecento is 200 nines, used where two huge operands are needed.
const QString duecento(200, QChar('9'));

// Keys are sent to whichever widget holds focus, so they follow the calculator while it is modal
// instead of going to a fixed widget.
QWidget* afuoco() {
    return QApplication::focusWidget();
}

// Returns the first descendant button whose caption matches exactly, in findChildren order, and
// null when no caption matches.
QAbstractButton* pulsante(const QWidget* finestra, const QString& caption) {
    for (auto* b : finestra->findChildren<QAbstractButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// Clicks the buttons named by the captions, in order; false at a caption no button has.
[[nodiscard]] bool clicca(const QWidget* finestra, const QStringList& captions) {
    for (const QString& caption : captions) {
        QAbstractButton* b = pulsante(finestra, caption);
        if (!b) {
            // The caller only sees false, so the missing caption is logged here to show which one
            // failed.
            qWarning("no button %s", qPrintable(caption));
            return false;
        }
        // Clicks go in list order, so a sequence such as 7 8 9 - acts as if typed one button after
        // another.
        QTest::mouseClick(b, Qt::LeftButton);
    }
    return true;
}

// frameGeometry of a top-level window is in screen coordinates, so a child widget's rectangle is
// mapped to the same coordinates before the two are compared.
QRect aschermo(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

// Each slot gets a fresh working folder from init and builds its own converter. cleanup destroys
// the converter before the folder.
class FinestraCalcolatriceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartellaDiLavoro> cartella;
    std::unique_ptr<Form1> form;

    // The converter at the top of the screen, with `importo` typed in row `riga`; false when
    // it did not start or become active.
    [[nodiscard]] bool avvia(int riga, const QString& importo) {
        // A new Form1 replaces any earlier one, which unique_ptr then destroys.
        form = std::make_unique<Form1>();
        // When avvio fails, nothing is shown and the caller's QVERIFY stops the test.
        if (!form->avvio())
            return false;
        // A fixed origin keeps the room above and below each row the same from run to run, which
        // placedByTheRow relies on.
        form->move(0, 0);
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            return false;
        // Clicking a row's name makes that row the input currency and shows the box casella over
        // its value. The amount is typed into that box.
        QTest::mouseClick(form->etinome(riga), Qt::LeftButton);
        // An empty importo types nothing and leaves the box empty.
        QTest::keyClicks(form->casella(), importo);
        return true;
    }

    // F5, then `passi` in the calculator once it is active. The window is closed afterwards
    // if the steps left it open, so a failed check never leaves the test waiting. False, with
    // the reason logged, when the steps never ran or the converter did not get the keys back.
    [[nodiscard]] bool calcola(const std::function<void(FinestraCalcolatrice*)>& passi) {
        // aperta records that the modal was the calculator, and eseguiti that the steps ran. They
        // are kept apart so the warning below can tell which stage failed.
        bool aperta = false;
        bool eseguiti = false;
        // The handler is registered before F5 because the steps must run from inside it while the
        // calculator is up. They cannot run after the key press returns.
        quandomodale([&](QWidget* modale) {
            // qobject_cast gives null for any other modal, such as a message box, and such a modal
            // is only closed.
            if (auto* finestra = qobject_cast<FinestraCalcolatrice*>(modale)) {
                aperta = true;
                // Not qWaitForWindowActive: a dialog counts as active while its parent is.
                if (QTest::qWaitFor(
                        [finestra] { return QApplication::activeWindow() == finestra; })) {
                    // A failed QCOMPARE or QVERIFY inside passi returns from the lambda and is
                    // already recorded by QTest. The code below still runs, so the window gets
                    // closed.
                    passi(finestra);
                    eseguiti = true;
                }
            }
            // Closing a modal that is still visible ends the key press below even when the steps
            // did not close it. A calculator already closed through O.K. is left alone.
            if (modale->isVisible())
                modale->close();
        });
        QTest::keyClick(afuoco(), Qt::Key_F5);
        if (!aperta || !eseguiti) {
            qWarning("%s", aperta ? "the calculator never became active" : "no calculator opened");
            return false;
        }
        // The converter takes the keys again.
        return QTest::qWaitForWindowActive(form.get());
    }

    // Row 0's shown text, with the trailing space the rows carry, as in "0,003099 ".
    QString euro() const { return form->etival(0)->text(); }

private Q_SLOTS:
    void init() { cartella = std::make_unique<CartellaDiLavoro>(); }
    void cleanup() {
        form.reset();
        cartella.reset();
    }

    // avviaform1 stands in for avvia here because no row may be clicked. The message recorder is
    // obtained before F5 so it catches the warning raised while the key is handled.
    void withoutInputCurrencyWarnsAndOpensNothing() {
        form = avviaform1();
        QVERIFY(form);
        auto visto = rispondiamessaggio();
        QTest::keyClick(form.get(), Qt::Key_F5);
        QVERIFY(visto->visto);
        QCOMPARE(visto->testo, QStringLiteral("Prima, devi cliccare sulla moneta di input"));
        QCOMPARE(visto->titolo, QStringLiteral("Cambiolo"));
        QCOMPARE(visto->icona, QMessageBox::Warning);
        QVERIFY(!form->casella()->isVisible());
    }

    // Each row pairs an input row and a typed amount with the readout expected on opening. A whole
    // amount gains a trailing comma, so 1000 becomes "1000,", and an empty box opens on "0,".
    void opensOnTheInputText_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<QString>("importo");
        QTest::addColumn<QString>("readout");
        QTest::newRow("amount with a comma") << 1 << "1936,27"
                                             << "1936,27";
        QTest::newRow("whole amount gains the comma") << 3 << "1000"
                                                      << "1000,";
        QTest::newRow("empty box opens on zero") << 0 << ""
                                                 << "0,";
    }
    // On opening, the readout also replaces the converter's box text, and that box is hidden while
    // the calculator is up. The title names row riga's currency and O.K. holds the focus.
    void opensOnTheInputText() {
        QFETCH(int, riga);
        QFETCH(QString, importo);
        QFETCH(QString, readout);
        QVERIFY(avvia(riga, importo));
        QVERIFY(calcola([&](FinestraCalcolatrice* f) {
            QCOMPARE(f->readout()->text(), readout);
            QCOMPARE(form->casella()->text(), readout);
            QVERIFY(!form->casella()->isVisible());
            QCOMPARE(f->windowTitle(), QStringLiteral("Calcolatrice ") +
                                           qtesto(valute[static_cast<size_t>(riga)].nome));
            QCOMPARE(f->bandiera()->risorsa(), bandiera(riga));
            QCOMPARE(afuoco(), pulsante(f, QStringLiteral("O.K.")));
        }));
    }

    // Size, colours, font and control positions. Lengths are given in the units scala.px takes and
    // are converted for this window before comparing.
    void looksAsDesigned() {
        QVERIFY(avvia(1, QStringLiteral("1936,27")));
        QVERIFY(calcola([&](FinestraCalcolatrice* f) {
            Scala scala(f);
            QCOMPARE(f->frameGeometry().size(), QSize(scala.px(4065), scala.px(2475)));
            // Equal minimum and maximum sizes keep the window from being resized.
            QCOMPARE(f->minimumSize(), f->maximumSize());
            QVERIFY(!(f->windowFlags() &
                      (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(f->palette().color(QPalette::Window), QColor(0, 0, 128));
            QLabel* r = f->readout();
            QCOMPARE(r->palette().color(QPalette::Window), QColor(0, 255, 255));
            QCOMPARE(r->palette().color(QPalette::WindowText), QColor(Qt::black));
            QCOMPARE(r->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(r->font().pointSize(), 12);
            QVERIFY(r->font().bold());
            QVERIFY(r->alignment() & Qt::AlignRight);
            QCOMPARE(r->geometry(), scala.px(Rettangolo{120, 105, 3000, 375}));
            QAbstractButton* ok = pulsante(f, QStringLiteral("O.K."));
            QCOMPARE(ok->geometry(), scala.px(Rettangolo{3240, 600, 735, 1815}));
            QCOMPARE(ok->font().pointSizeF(), 9.75);
            QVERIFY(ok->font().bold());
            QCOMPARE(pulsante(f, QStringLiteral("/"))->geometry(),
                     scala.px(Rettangolo{2640, 1560, 480, 360}));
            QCOMPARE(pulsante(f, QStringLiteral("0"))->geometry(),
                     scala.px(Rettangolo{120, 2040, 1080, 360}));
        }));
    }

    // Each step types one key and checks the readout, the converter's box and the euro row
    // together. X leaves both the readout and the euro row unchanged. = shows 6 with no comma,
    // since a computed result carries none. The euro row follows the box: 6 in the lire row gives
    // 6 / 1936,27 = 0,003099.
    void everyKeyMovesTheRows() {
        QVERIFY(avvia(1, QString()));
        QVERIFY(calcola([&](FinestraCalcolatrice* f) {
            const std::array<std::array<const char*, 3>, 4> passi = {{
                {"2", "2,", "0,001033 "},
                {"X", "2,", "0,001033 "},
                {"3", "3,", "0,001549 "},
                {"=", "6", "0,003099 "},
            }};
            // The table holds Latin-1 literals, turned into QString for each comparison.
            for (const auto& [tasto, readout, valore] : passi) {
                QTest::keyClicks(afuoco(), QString::fromLatin1(tasto));
                QCOMPARE(f->readout()->text(), QString::fromLatin1(readout));
                QCOMPARE(form->casella()->text(), QString::fromLatin1(readout));
                QCOMPARE(euro(), QString::fromLatin1(valore));
            }
        }));
    }

    // Esc clears the entry to "0," and the euro row to "0 ". Unlike the converter's Esc, it does
    // not close the window. The short wait gives a queued close time to happen before isVisible is
    // read.
    void escClearsAndKeepsTheWindowOpen() {
        QVERIFY(avvia(1, QStringLiteral("1936,27")));
        QVERIFY(calcola([&](FinestraCalcolatrice* f) {
            QTest::keyClick(afuoco(), Qt::Key_Escape);
            QCOMPARE(f->readout()->text(), QStringLiteral("0,"));
            QCOMPARE(euro(), QStringLiteral("0 "));
            QTest::qWait(50);
            QVERIFY(f->isVisible());
        }));
    }

    // Delete clears the entry alone, with Shift, and with Ctrl and Shift. With Alt, the 12,5 typed
    // into row 2 stays. Shift+Delete empties every row in the converter's box, but here it only
    // clears the entry.
    void deleteClearsUnlessWithAlt_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("modificatori");
        QTest::addColumn<QString>("readout");
        QTest::newRow("alone") << Qt::KeyboardModifiers() << "0,";
        QTest::newRow("shift, not the converter's clearing")
            << Qt::KeyboardModifiers(Qt::ShiftModifier) << "0,";
        QTest::newRow("ctrl and shift") << (Qt::ControlModifier | Qt::ShiftModifier) << "0,";
        QTest::newRow("alt does nothing") << Qt::KeyboardModifiers(Qt::AltModifier) << "12,5";
    }
    void deleteClearsUnlessWithAlt() {
        QFETCH(Qt::KeyboardModifiers, modificatori);
        QFETCH(QString, readout);
        QVERIFY(avvia(2, QStringLiteral("12,5")));
        QVERIFY(calcola([&](FinestraCalcolatrice* f) {
            QTest::keyClick(afuoco(), Qt::Key_Delete, modificatori);
            QCOMPARE(f->readout()->text(), readout);
            QCOMPARE(form->casella()->text(), readout);
        }));
    }

    // Enter is no calculator key, so it never repeats the button last clicked; Space
    // presses the focused button as everywhere else.
    void enterPressesNothingSpacePressesTheFocusedButton() {
        QVERIFY(avvia(1, QString()));
        QVERIFY(calcola([&](FinestraCalcolatrice* f) {
            // O.K. holds the focus on opening, so the window staying visible shows that Return did
            // not press it.
            QTest::keyClick(afuoco(), Qt::Key_Return);
            QVERIFY(f->isVisible());
            QVERIFY(clicca(f, {QStringLiteral("7")}));
            // Clicking 7 leaves the focus on the 7 button. Return and keypad Enter would each add
            // a 7 if they pressed it, so a readout of "7," shows that neither did. Space then does
            // press it and gives "77,".
            QTest::keyClick(afuoco(), Qt::Key_Return);
            QTest::keyClick(afuoco(), Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(f->readout()->text(), QStringLiteral("7,"));
            QTest::keyClick(afuoco(), Qt::Key_Space);
            QCOMPARE(f->readout()->text(), QStringLiteral("77,"));
        }));
    }

    // Expected readout after every click. Computed results show without a comma, such as 333 or
    // 2,5. The last row ends on a fresh entry after C, which shows as "6," with its comma.
    void buttonsDriveTheCalculator_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("readout");
        QTest::newRow("subtraction") << QStringLiteral("7 8 9 - 4 5 6 =").split(' ') << "333";
        QTest::newRow("multiplication") << QStringLiteral("1 2 3 X 2 =").split(' ') << "246";
        QTest::newRow("division") << QStringLiteral("1 0 / 4 =").split(' ') << "2,5";
        QTest::newRow("percent") << QStringLiteral("2 0 0 + 1 0 % =").split(' ') << "20";
        QTest::newRow("comma, CE and C") << QStringLiteral(", 5 CE 8 C 6").split(' ') << "6,";
    }
    void buttonsDriveTheCalculator() {
        QFETCH(QStringList, captions);
        QFETCH(QString, readout);
        QVERIFY(avvia(0, QString()));
        QVERIFY(calcola([&](FinestraCalcolatrice* f) {
            QVERIFY(clicca(f, captions));
            QCOMPARE(f->readout()->text(), readout);
            QCOMPARE(form->casella()->text(), readout);
        }));
    }

    // The typed text stops before =, so the warning can only come from the = key. After the
    // refusal the readout returns to the first operand as entered, with its comma, such as "7,".
    void refusedOperationWarnsAndKeepsTheFirstOperand_data() {
        QTest::addColumn<QString>("primadiuguale");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("readout");
        QTest::newRow("division by zero") << "7/0"
                                          << "Impossibile dividere per zero"
                                          << "7,";
        // Two 200-digit numbers: their product is beyond the double range.
        QTest::newRow("beyond the double range")
            << duecento + "X" + duecento << "Risultato troppo grande" << duecento + ",";
    }
    void refusedOperationWarnsAndKeepsTheFirstOperand() {
        QFETCH(QString, primadiuguale);
        QFETCH(QString, messaggio);
        QFETCH(QString, readout);
        QVERIFY(avvia(1, QString()));
        QVERIFY(calcola([&](FinestraCalcolatrice* f) {
            QTest::keyClicks(afuoco(), primadiuguale);
            // Obtained after the operands are typed and before =, so the recorder answers only the
            // refusal's message.
            auto visto = rispondiamessaggio();
            QTest::keyClick(afuoco(), Qt::Key_Equal);
            QVERIFY(visto->visto);
            QCOMPARE(visto->testo, messaggio);
            QCOMPARE(visto->titolo, QStringLiteral("Cambiolo"));
            QCOMPARE(visto->icona, QMessageBox::Warning);
            QCOMPARE(f->readout()->text(), readout);
            QCOMPARE(form->casella()->text(), readout);
            QVERIFY(f->isVisible());
        }));
    }

    // Row 11 sits low in a window placed at the screen's top, so the calculator fits above it. Row
    // 0 leaves no room above, so the calculator opens below the row's top edge while still
    // overlapping the row.
    void placedByTheRow_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<bool>("sopra");
        QTest::newRow("low row: above") << 11 << true;
        QTest::newRow("row near the top: over and below it") << 0 << false;
    }
    void placedByTheRow() {
        QFETCH(int, riga);
        QFETCH(bool, sopra);
        QVERIFY(avvia(riga, QStringLiteral("1")));
        // Taken in screen coordinates before F5, to compare with the calculator's frame, which
        // uses the same coordinates.
        QRect valore = aschermo(form->etival(riga));
        QVERIFY(calcola([&](FinestraCalcolatrice* f) {
            QRect finestra = f->frameGeometry();
            if (sopra) {
                QVERIFY(finestra.bottom() < valore.top());
            } else {
                QVERIFY(finestra.top() > valore.top());
                QVERIFY(finestra.top() <= valore.bottom());
            }
            // A little left of the row: by the converter's frame width, and its left border.
            QVERIFY(finestra.left() < valore.left());
            QVERIFY(finestra.left() >= valore.left() - 2 * (form->frameGeometry().width() -
                                                            form->centralWidget()->width()));
        }));
    }

    // Opening again restarts the entry on the converter's text, so the pending operator is
    // gone; the first operand stays in the converter and shows through percent, which
    // counts an operand without taking one.
    void operandsOutliveTheWindow_data() {
        QTest::addColumn<QString>("dopo");
        QTest::addColumn<QString>("readout");
        // Both rows start from the box text "5,", left by the first opening after 5+.
        QTest::newRow("a digit continues the amount after its comma") << "3="
                                                                      << "5,3";
        QTest::newRow("the first operand survives") << "%3="
                                                    << "15";
    }
    void operandsOutliveTheWindow() {
        QFETCH(QString, dopo);
        QFETCH(QString, readout);
        QVERIFY(avvia(1, QString()));
        // The first opening types 5+, and calcola then closes the window. This leaves "5," in the
        // converter's box with the + pending.
        QVERIFY(calcola(
            [&](FinestraCalcolatrice*) { QTest::keyClicks(afuoco(), QStringLiteral("5+")); }));
        QCOMPARE(form->casella()->text(), QStringLiteral("5,"));
        QVERIFY(calcola([&](FinestraCalcolatrice* f) {
            QCOMPARE(f->readout()->text(), QStringLiteral("5,"));
            QTest::keyClicks(afuoco(), dopo);
            QCOMPARE(f->readout()->text(), readout);
        }));
    }

    // Closing with O.K. and with the title bar's close button must end the same way.
    void closingLeavesTheResultSelectedInTheBox_data() {
        QTest::addColumn<bool>("conok");
        QTest::newRow("O.K.") << true;
        QTest::newRow("close button") << false;
    }
    void closingLeavesTheResultSelectedInTheBox() {
        QFETCH(bool, conok);
        QVERIFY(avvia(1, QString()));
        QVERIFY(calcola([&](FinestraCalcolatrice* f) {
            QTest::keyClicks(afuoco(), QStringLiteral("2X3="));
            if (conok)
                QVERIFY(clicca(f, {QStringLiteral("O.K.")}));
            else
                f->close();
            QVERIFY(!f->isVisible());
        }));
        // Checked after calcola returns, when the converter is active again. The box reappears
        // over row 1 with the result 6 selected and focused, and the euro row shows 6 / 1936,27 =
        // 0,003099.
        QLineEdit* casella = form->casella();
        QVERIFY(casella->isVisible());
        QCOMPARE(casella->geometry(), form->etival(1)->geometry());
        QCOMPARE(casella->text(), QStringLiteral("6"));
        QCOMPARE(casella->selectedText(), QStringLiteral("6"));
        QVERIFY(casella->hasFocus());
        QCOMPARE(euro(), QStringLiteral("0,003099 "));
    }
};

CAMBIOLO_TEST_MAIN(FinestraCalcolatriceTest)
#include "finestracalcolatrice_test.moc"
