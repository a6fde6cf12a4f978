// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program from the keyboard alone: every key goes where the keyboard's focus is, as a
// user without a mouse sends it, and no mouse event reaches any window.
#include "contrasto.h"
#include "finestracalcolatrice.h"
#include "form1.h"
#include "form2.h"
#include "frmabout.h"
#include "immaginesvg.h"
#include "misure.h"
#include "soloitasti.h"
#include "supporto.h"
#include "testo.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace cambiolo;

namespace {

const QColor ciano(0, 255, 255);

// Notes any mouse button that reaches the application.
class SenzaTopo : public QObject {
public:
    bool visto = false;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            visto = true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(oggetto, evento);
    }
};

// What a screen reader reads where the focus is: the name of the window's focused object,
// which must say it has the focus. The focus events themselves go out only while a screen
// reader listens, never on the offscreen platform; the end-to-end test hears them.
QString annunciato(QWidget* finestra) {
    QAccessibleInterface* fuoco = QAccessible::queryAccessibleInterface(finestra)->focusChild();
    if (!fuoco || !fuoco->state().focused)
        return {};
    return fuoco->text(QAccessible::Name);
}

QString nome(int i) {
    return qtesto(valute[static_cast<size_t>(i)].nome);
}

// The keypad twin of a digit or a sign: the same key and text, with the keypad's flag.
void tastierino(char carattere) {
    QTest::keyClick(QApplication::focusWidget(), carattere, Qt::KeypadModifier);
}

// The keypad's Enter, which types a carriage return as the main Enter does.
void invioditastierino() {
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_Enter,
                        QStringLiteral("\r"), Qt::KeypadModifier);
}

// Runs `passi` in the next dialog, a `Finestra`, once it has the keyboard. A dialog the steps
// leave open (a check failed) is closed, so the test cannot wait on it. True, read once the
// command that opens the dialog has returned, when the steps ran.
template <typename Finestra>
std::shared_ptr<bool> quandoaperta(std::function<void(Finestra*)> passi) {
    auto aperta = std::make_shared<bool>(false);
    quandomodale([aperta, passi](QWidget* modale) {
        auto* finestra = qobject_cast<Finestra*>(modale);
        if (finestra && tastiera(finestra)) {
            *aperta = true;
            passi(finestra);
        }
        if (modale->isVisible())
            modale->close();
    });
    return aperta;
}

} // namespace

class TastieraTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartellaDiLavoro> cartella;
    std::unique_ptr<Form1> form;
    SenzaTopo topo;

    // The converter, started from `preferenze`; false when it did not start with the keys in
    // its window, so the caller stops before using it.
    [[nodiscard]] bool avvia(const QByteArray& preferenze = {}) {
        if (!preferenze.isNull())
            scrivipreferenze(preferenze);
        form = avviaform1();
        if (!form)
            return false;
        [this] {
            QCOMPARE(QApplication::focusWidget(), form->centralWidget());
        }();
        return !QTest::currentTestFailed();
    }

    // The row whose name has the keyboard's focus, or -1.
    int afuoco() const {
        for (int i = 0; i < nmonete; ++i)
            if (form->etinome(i)->hasFocus())
                return i;
        return -1;
    }

    // Down until row `riga` has the focus, then `scegli` (Enter, Space, ...) on it.
    void sceglicontasti(int riga, Qt::Key scegli = Qt::Key_Return) {
        premi(Qt::Key_Home);
        for (int passi = 0; afuoco() != riga && passi < nmonete; ++passi)
            premi(Qt::Key_Down);
        QCOMPARE(afuoco(), riga);
        QCOMPARE(annunciato(form.get()), nome(riga));
        if (scegli == Qt::Key_Enter)
            invioditastierino();
        else
            premi(scegli);
        QCOMPARE(form->monetascelta(), riga);
        QVERIFY(form->casella()->hasFocus());
    }

    // The frame the focused row's name shows, against the button face: where the focus is
    // drawn, the pixels inside the name's border differ from those of a row without it.
    double cornicefuoco(int riga) const {
        const QLabel* label = form->etinome(riga);
        QImage immagine = form->cornice()->grab(label->geometry()).toImage();
        // The left edge, below the border and clear of the text.
        return contrastozona(immagine, QRect(1, label->height() / 2 - 2, 3, 4));
    }

private Q_SLOTS:
    void initTestCase() {
        senzastampante();
        qApp->installEventFilter(&topo);
    }
    void init() {
        cartella = std::make_unique<CartellaDiLavoro>();
        topo.visto = false;
    }
    void cleanup() {
        form.reset();
        cartella.reset();
        QVERIFY2(!topo.visto, "a mouse event reached the program");
    }

    void arrowsMoveAVisibleFocusOverTheShownRows() {
        QVERIFY(avvia("Monetano:02\r\nMonetano:11\r\n"));
        // Nothing focused yet: no row shows the frame.
        QCOMPARE(cornicefuoco(0), 1.0);
        premi(Qt::Key_Down);
        QCOMPARE(afuoco(), 0); // the first arrow shows where the keyboard is
        QCOMPARE_GE(cornicefuoco(0), 3.0);
        premi(Qt::Key_Down);
        QCOMPARE(afuoco(), 1);
        QCOMPARE(cornicefuoco(0), 1.0);
        premi(Qt::Key_Down);
        QCOMPARE(afuoco(), 3); // the hidden Franchi belgi are passed over
        QCOMPARE(annunciato(form.get()), nome(3));
        premi(Qt::Key_Up);
        QCOMPARE(afuoco(), 1);
        premi(Qt::Key_End);
        QCOMPARE(afuoco(), 10);
        premi(Qt::Key_Down);
        QCOMPARE(afuoco(), 10); // the last shown row keeps the focus
        premi(Qt::Key_Home);
        QCOMPARE(afuoco(), 0);
        premi(Qt::Key_Up);
        QCOMPARE(afuoco(), 0);
        // The keypad's arrows, with Num Lock off, are the same keys.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::KeypadModifier);
        QCOMPARE(afuoco(), 1);
        QCOMPARE_GE(cornicefuoco(1), 3.0);
        // Nothing was chosen by moving.
        QVERIFY(!form->casella()->isVisible());
        QCOMPARE(annunciato(form.get()), nome(1));
    }

    void theFocusFrameFollowsTheLayout() {
        QVERIFY(avvia());
        premi(Qt::Key_Down);
        premi(Qt::Key_Down);
        premi(Qt::Key_F4);
        QTRY_COMPARE(form->etinome(1)->width(), form->cornice()->width() / 4);
        QCOMPARE(afuoco(), 1);
        QCOMPARE_GE(cornicefuoco(1), 3.0);
    }

    void enterOrSpaceChoosesTheFocusedRow_data() {
        QTest::addColumn<int>("tasto");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterOrSpaceChoosesTheFocusedRow() {
        QFETCH(int, tasto);
        QVERIFY(avvia());
        sceglicontasti(1, Qt::Key(tasto));
        QCOMPARE(form->casella()->geometry(), form->etival(1)->geometry());
        QCOMPARE(form->etinome(1)->palette().color(QPalette::Window), ciano);
        QVERIFY(form->voce(Voce::Nascondi)->isEnabled());
        QCOMPARE(annunciato(form.get()), QStringLiteral("Importo in Lire italiane"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1000"));
        QCOMPARE(form->etival(0)->text(), QStringLiteral("0,516457 "));

        // Enter hides the box; the next arrow starts from the input row.
        premi(Qt::Key_Return);
        QVERIFY(!form->casella()->isVisible());
        premi(Qt::Key_Down);
        QCOMPARE(afuoco(), 1);
        premi(Qt::Key_Down);
        premi(Qt::Key_Space);
        QCOMPARE(form->monetascelta(), 2);
        QCOMPARE(form->casella()->text(), QStringLiteral("20,83382"));
    }

    // A screen reader's Press on a row's name, flag or amount chooses the row as a click does;
    // a hidden row, or the rows under an open dialog, it leaves alone as a click would.
    void aScreenReaderPressChoosesTheRow() {
        QVERIFY(avvia("Monetano:02\r\n"));
        auto premiconlettore = [](QWidget* widget) {
            QAccessibleActionInterface* azioni =
                QAccessible::queryAccessibleInterface(widget)->actionInterface();
            QVERIFY(azioni);
            QVERIFY(azioni->actionNames().contains(QAccessibleActionInterface::pressAction()));
            azioni->doAction(QAccessibleActionInterface::pressAction());
        };
        QAccessibleInterface* riga = QAccessible::queryAccessibleInterface(form->etinome(1));
        QCOMPARE(riga->role(), QAccessible::StaticText);
        QCOMPARE(riga->text(QAccessible::Name), nome(1));
        QVERIFY(riga->text(QAccessible::Description).startsWith("Cliccare qui"));

        premiconlettore(form->etinome(1));
        QCOMPARE(form->monetascelta(), 1);
        QVERIFY(form->casella()->hasFocus());
        QCOMPARE(form->casella()->geometry(), form->etival(1)->geometry());
        premiconlettore(form->bandiera(3));
        QCOMPARE(form->monetascelta(), 3);
        premiconlettore(form->etival(0));
        QCOMPARE(form->monetascelta(), 0);
        premiconlettore(form->etinome(2));
        QCOMPARE(form->monetascelta(), 0);

        auto aperta = quandoaperta<QDialog>([&](QDialog*) { premiconlettore(form->etinome(4)); });
        premi(Qt::Key_F3);
        QVERIFY(*aperta);
        QCOMPARE(form->monetascelta(), 0);
    }

    // A typed amount before any row is chosen warns, whether a row shows the focus or not;
    // so do Enter and Space while no row has it.
    void typedKeyWithoutAChosenRowWarns_data() {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("modificatori");
        QTest::addColumn<bool>("rigaafuoco");
        QTest::newRow("digit") << int(Qt::Key_5) << int(Qt::NoModifier) << false;
        QTest::newRow("keypad digit") << int(Qt::Key_5) << int(Qt::KeypadModifier) << false;
        QTest::newRow("digit on a focused row") << int(Qt::Key_7) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad digit on a focused row")
            << int(Qt::Key_7) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
    }
    void typedKeyWithoutAChosenRowWarns() {
        QFETCH(int, tasto);
        QFETCH(int, modificatori);
        QFETCH(bool, rigaafuoco);
        QVERIFY(avvia());
        if (rigaafuoco)
            premi(Qt::Key_Down);
        auto visto = rispondiamessaggio();
        premi(Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
        QVERIFY(visto->visto);
        QCOMPARE(visto->testo, QStringLiteral("Prima, devi cliccare sulla moneta di input"));
        QCOMPARE(visto->icona, QMessageBox::Warning);
        QVERIFY(!form->casella()->isVisible());
    }

    // In the input box the keypad's keys are their twins': digits, the decimal point that
    // becomes the comma, signs that are refused, Enter that hides the box.
    void keypadTypesAsItsTwins() {
        QVERIFY(avvia());
        sceglicontasti(3);
        for (char c : {'1', '2', '-', '+', '.', '5', '*', '/'})
            tastierino(c);
        QCOMPARE(form->casella()->text(), QStringLiteral("12,5"));
        invioditastierino();
        QVERIFY(!form->casella()->isVisible());
        QCOMPARE(form->etival(3)->text(), QStringLiteral("12,5 "));
    }

    // F5 over the chosen row; the keypad computes as the main keys do, except the asterisk
    // and Enter, which do nothing; Esc clears; Space on the focused O.K. closes.
    void calculatorFromTheKeyboard() {
        QVERIFY(avvia());
        sceglicontasti(1);
        QStringList letti;
        auto aperta = quandoaperta<FinestraCalcolatrice>([&](FinestraCalcolatrice* finestra) {
            auto leggi = [&] {
                letti << finestra->readout()->text();
            };
            for (char c : {'2', '*'}) {
                tastierino(c);
                leggi();
            }
            invioditastierino();
            leggi();
            for (char c : {'+', '3'})
                tastierino(c);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal);
            leggi();
            for (char c : {'/', '2'})
                tastierino(c);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal);
            leggi();
            premi(Qt::Key_Escape);
            leggi();
            QVERIFY(finestra->isVisible());
            // The keypad's Delete, with Num Lock off, clears as Delete does.
            tastierino('7');
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::KeypadModifier);
            leggi();
            for (char c : {'4', '.', '5'})
                tastierino(c);
            leggi();
            premi(Qt::Key_Space);
            QVERIFY(!finestra->isVisible());
        });
        premi(Qt::Key_F5);
        QVERIFY(*aperta);
        QCOMPARE(letti, QStringList({"2,", "2,", "2,", "5", "2,5", "0,", "0,", "4,5"}));
        QTRY_VERIFY(form->casella()->hasFocus());
        QCOMPARE(form->casella()->text(), QStringLiteral("4,5"));
    }

    // The dialog's mnemonics and its keys: Solo Euro e Lira, the decimals, Enter for O.K.
    void preferencesFromTheKeyboard() {
        QVERIFY(avvia());
        sceglicontasti(1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1000"));
        auto aperto = quandoaperta<Form2>([&](Form2* form2) {
            // A mnemonic presses its button as a click does, a moment later.
            premi(Qt::Key_S, Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget(), form2->command1(Comando::OK));
            premi(Qt::Key_D, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), form2->textdec());
            tastierino('2');
            // Back from O.K. past Esci to Salva preferenze, which Space ticks.
            premi(Qt::Key_Backtab, Qt::ShiftModifier);
            premi(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), form2->salva());
            premi(Qt::Key_Space);
            QVERIFY(form2->salva()->isChecked());
            premi(Qt::Key_Return);
        });
        premi(Qt::Key_F3);
        QVERIFY(*aperto);
        for (int i = 0; i < nmonete; ++i)
            QCOMPARE(form->etinome(i)->isVisible(), i < 2);
        QCOMPARE(form->etival(0)->text(), QStringLiteral("0,52 "));
        QVERIFY(QFile::exists(QStringLiteral("cambiolo.ini")));
        // The keyboard is back in the box: the next amount is typed straight away.
        QTRY_VERIFY(form->casella()->hasFocus());
        premi(Qt::Key_Escape);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2000"));
        QCOMPARE(form->etival(0)->text(), QStringLiteral("1,03 "));
    }

    void printFromTheKeyboard() {
        QVERIFY(avvia());
        sceglicontasti(2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QVERIFY(stampaconitasti(*form, QStringLiteral("pagina.pdf")));
        QVERIFY(QFile::exists(QStringLiteral("pagina.pdf")));
        // Back where the user left off: the box over its row, with the keyboard.
        QTRY_VERIFY(form->casella()->hasFocus());
    }

    // The menu from the keyboard: Alt and the underlined letter, the arrows to "?", Enter on
    // Info; the About box closes with Enter.
    void aboutFromTheMenu() {
        QVERIFY(avvia());
        bool chiuso = false;
        auto aperto = quandoaperta<FrmAbout>([&](FrmAbout* about) {
            premi(Qt::Key_Return);
            chiuso = !about->isVisible();
        });
        premi(Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        premi(Qt::Key_Right);
        QTRY_VERIFY(QApplication::activePopupWidget());
        premi(Qt::Key_Down);
        premi(Qt::Key_Return);
        QTRY_VERIFY(*aperto);
        QVERIFY(chiuso);
        // The converter has the keyboard again: the arrows move over its rows.
        QTRY_VERIFY(form->isActiveWindow());
        premi(Qt::Key_Down);
        QCOMPARE(afuoco(), 0);
    }

    void quitFromTheKeyboard_data() {
        QTest::addColumn<bool>("dalmenu");
        QTest::newRow("Ctrl+X") << false;
        QTest::newRow("Alt+I, E") << true;
    }
    void quitFromTheKeyboard() {
        QFETCH(bool, dalmenu);
        QVERIFY(avvia());
        sceglicontasti(0);
        if (dalmenu) {
            premi(Qt::Key_I, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            premi(Qt::Key_E);
        } else {
            premi(Qt::Key_X, Qt::ControlModifier);
        }
        QTRY_VERIFY(!form->isVisible());
    }
};

CAMBIOLO_TEST_MAIN(TastieraTest)
#include "tastiera_test.moc"
