// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: a long run of random clicks, keys, menu commands, dialogs and resizes on the
// converter, checking after every event what must always hold. A run is replayed from its
// seed: CAMBIOLO_SCIMMIA_SEME chooses it and CAMBIOLO_SCIMMIA_EVENTI the number of events, so a
// long run is the same program as the short one the tests run.
#include "finestracalcolatrice.h"
#include "form1.h"
#include "form2.h"
#include "geometria.h"
#include "immaginesvg.h"
#include "importo.h"
#include "scala.h"
#include "supporto.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <array>
#include <deque>
#include <random>

using namespace cambiolo;

namespace {

const QColor ciano(0, 255, 255);

unsigned daambiente(const char* nome, unsigned predefinito) {
    bool ok = false;
    unsigned valore = qEnvironmentVariable(nome).toUInt(&ok);
    return ok ? valore : predefinito;
}

// One key as the monkey presses it: a character typed, or a key that types none.
struct Tasto {
    Qt::Key key;
    char carattere = 0;
    Qt::KeyboardModifiers modificatori = Qt::NoModifier;
};

std::vector<Tasto> caratteri(const char* testo) {
    std::vector<Tasto> tasti;
    for (const char* c = testo; *c; ++c)
        tasti.push_back({Qt::Key_unknown, *c});
    return tasti;
}

std::vector<Tasto> operator+(std::vector<Tasto> a, const std::vector<Tasto>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Digits weigh most, as in real typing; every key with a meaning of its own is there.
const std::vector<Tasto> tastiform1 =
    caratteri("01234567890123456789,.,.aeEx-+ ") +
    std::vector<Tasto>{{Qt::Key_Tab},       {Qt::Key_Backtab, 0, Qt::ShiftModifier},
                       {Qt::Key_Return},    {Qt::Key_Escape},
                       {Qt::Key_Backspace}, {Qt::Key_Backspace},
                       {Qt::Key_Delete},    {Qt::Key_Left},
                       {Qt::Key_Home},      {Qt::Key_Delete, 0, Qt::ShiftModifier}};
const std::vector<Tasto> tasticalcolatrice =
    caratteri("0123456789012345678,.+-/:xX=%)(*cCeE ") +
    std::vector<Tasto>{{Qt::Key_Backspace},
                       {Qt::Key_Return},
                       {Qt::Key_Tab},
                       {Qt::Key_Escape},
                       {Qt::Key_Delete},
                       {Qt::Key_Delete, 0, Qt::ShiftModifier},
                       {Qt::Key_Delete, 0, Qt::ControlModifier},
                       {Qt::Key_Delete, 0, Qt::AltModifier}};
const std::vector<Tasto> tastidecimali =
    caratteri("0123456789a-") + std::vector<Tasto>{{Qt::Key_Backspace}, {Qt::Key_Tab}};

QString nome(const Tasto& t) {
    QString n = t.carattere ? QStringLiteral("'%1'").arg(QChar(t.carattere))
                            : QKeySequence(t.key).toString();
    return t.modificatori ? QKeySequence(t.modificatori).toString() + n : n;
}

void premi(QWidget* w, const Tasto& t) {
    if (t.carattere)
        QTest::keyClick(w, t.carattere, t.modificatori);
    else
        QTest::keyClick(w, t.key, t.modificatori);
}

bool normale(const QWidget& w) {
    return !(w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// Runs the events one by one, each from a zero timer armed before it acts: an event that opens
// a modal dialog blocks in the dialog's own loop, and the next event then runs inside it.
class Scimmia : public QObject {
public:
    Scimmia(Form1& form, unsigned seme, unsigned eventi) : form(form), caso(seme), eventi(eventi) {}

    // The first broken rule with the events that led to it; empty when all held.
    QString corri() {
        QTimer guardia;
        connect(&guardia, &QTimer::timeout, this, [this] {
            if (ultimo.elapsed() > 30000)
                fallisci(QStringLiteral("no event for 30 s: something waits"));
        });
        guardia.start(1000);
        ultimo.start();
        QTimer::singleShot(0, this, &Scimmia::passo);
        fine.exec();
        return guasto;
    }
    unsigned eventifatti() const { return fatti; }

private:
    int tra(int n) { return std::uniform_int_distribution<int>(0, n - 1)(caso); }
    template <typename T> const T& uno(const std::vector<T>& v) {
        return v[static_cast<size_t>(tra(static_cast<int>(v.size())))];
    }

    void annota(const QString& evento) {
        storia.push_back(QStringLiteral("%1: %2").arg(fatti).arg(evento));
        if (storia.size() > 40)
            storia.pop_front();
    }

    void fallisci(const QString& motivo) {
        if (!guasto.isEmpty())
            return;
        guasto = QStringLiteral("after event %1: %2\nlast events:\n  ").arg(fatti).arg(motivo) +
                 QStringList(storia.begin(), storia.end()).join(QStringLiteral("\n  "));
        // Every open dialog is closed, so the loops under this one can end.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                d->done(QDialog::Rejected);
        }
        fine.quit();
    }

    // Modal dialogs open, each with its own event loop running.
    static int modali() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->isVisible() && w->isModal() ? 1 : 0;
        return n;
    }

    void passo() {
        if (!guasto.isEmpty())
            return;
        int livello = QThread::currentThread()->loopLevel();
        if (base == 0)
            base = livello;
        // A dialog just closed, and its loop has not returned to the command that opened it:
        // that command has yet to finish, so the next event waits.
        if (livello > base + modali()) {
            QTimer::singleShot(1, this, &Scimmia::passo);
            return;
        }
        ultimo.restart();
        QWidget* modale = QApplication::activeModalWidget();
        if (QString rotto = controlla(modale != nullptr); !rotto.isEmpty()) {
            fallisci(rotto);
            return;
        }
        if (!modale && fatti >= eventi) {
            fine.quit();
            return;
        }
        QTimer::singleShot(0, this, &Scimmia::passo);
        ++fatti;
        if (modale)
            nelmodale(modale);
        else
            inform1();
    }

    // What must hold after every event. While a dialog is open the converter is between
    // commands (the calculator hides the box it drives), so only the amounts are checked.
    QString controlla(bool dialogoaperto) const {
        for (int i = 0; i < nmonete; ++i) {
            QString t = form.etival(i)->text();
            bool valido = t.isEmpty() || t == QStringLiteral("Troppo grande ") ||
                          (t.endsWith(u' ') && convertinumero(t.chopped(1).toStdString()));
            if (!valido)
                return QStringLiteral("row %1 shows \"%2\"").arg(i).arg(t);
        }
        if (dialogoaperto)
            return {};

        int mostrate = 0;
        for (int i = 0; i < nmonete; ++i) {
            bool visibile = form.etinome(i)->isVisibleTo(&form);
            if (form.etival(i)->isVisibleTo(&form) != visibile ||
                form.bandiera(i)->isVisibleTo(&form) != visibile)
                return QStringLiteral("row %1 is only partly shown").arg(i);
            if (visibile == form.nascosta(i))
                return QStringLiteral("row %1 is %2 but its marker says %3")
                    .arg(i)
                    .arg(visibile ? "shown" : "hidden", visibile ? "hidden" : "shown");
            mostrate += visibile ? 1 : 0;
        }
        if (mostrate < 2)
            return QStringLiteral("%1 rows shown").arg(mostrate);

        bool casella = form.casella()->isVisible();
        for (int i = 0; i < nmonete; ++i) {
            bool evidenziata = form.etinome(i)->palette().color(QPalette::Window) == ciano;
            if (evidenziata != (casella && i == form.monetascelta()))
                return QStringLiteral("name %1 %2 cyan, input box %3, input currency %4")
                    .arg(i)
                    .arg(evidenziata ? "is" : "is not", casella ? "shown" : "hidden")
                    .arg(form.monetascelta());
        }
        if (casella && form.casella()->geometry() != form.etival(form.monetascelta())->geometry())
            return QStringLiteral("the input box is off its row");

        if (normale(form)) {
            Scala scala(&form);
            QRect fuori = form.frameGeometry();
            if (fuori.width() < scala.px(larghezzaminima))
                return QStringLiteral("%1 px wide").arg(fuori.width());
            int altezza = scala.px(altezzaperlarghezza(scala.twips(fuori.width()), mostrate));
            if (fuori.height() != altezza)
                return QStringLiteral("%1 px high at %2 px wide with %3 rows, not %4")
                    .arg(fuori.height())
                    .arg(fuori.width())
                    .arg(mostrate)
                    .arg(altezza);
        }
        return {};
    }

    void inform1() {
        switch (sceltaform1(caso)) {
        case 0: { // a click on a shown row's flag, name or amount
            std::vector<int> righe;
            for (int i = 0; i < nmonete; ++i)
                if (!form.nascosta(i))
                    righe.push_back(i);
            int i = uno(righe);
            int parte = tra(3);
            annota(QStringLiteral("click on row %1, %2")
                       .arg(i)
                       .arg(std::array{"flag", "name", "amount"}[static_cast<size_t>(parte)]));
            QWidget* bersaglio = parte == 0   ? static_cast<QWidget*>(form.bandiera(i))
                                 : parte == 1 ? form.etinome(i)
                                              : form.etival(i);
            QTest::mouseClick(bersaglio, Qt::LeftButton);
            break;
        }
        case 1: { // a key, where the keyboard is
            QWidget* fuoco = form.focusWidget();
            if (!fuoco || !fuoco->isVisible())
                fuoco = form.centralWidget();
            const Tasto& t = uno(tastiform1);
            annota(QStringLiteral("key %1 on %2")
                       .arg(nome(t), fuoco == form.casella() ? "the input box" : "the window"));
            premi(fuoco, t);
            break;
        }
        case 2: { // Azzera, Nascondi or Micro, when the menu offers it
            QAction* voce = uno(std::vector<QAction*>{
                form.voce(Voce::Azzera), form.voce(Voce::Nascondi), form.voce(Voce::Micro)});
            annota(QStringLiteral("menu %1%2")
                       .arg(voce->text(), voce->isEnabled() ? "" : " (disabled)"));
            if (voce->isEnabled())
                voce->trigger();
            break;
        }
        case 3:
            annota(QStringLiteral("menu Calcolatrice"));
            form.voce(Voce::Calcolatrice)->trigger();
            break;
        case 4:
            annota(QStringLiteral("menu Preferenze"));
            form.voce(Voce::Preferenze)->trigger();
            break;
        case 5:
            annota(QStringLiteral("menu Info"));
            form.voce(Voce::Info)->trigger();
            break;
        case 6: { // the navy background (hides the box), or Frame1's empty corner (nothing)
            bool navy = tra(2) == 0;
            annota(QStringLiteral("click on %1").arg(navy ? "the background" : "Frame1"));
            QTest::mouseClick(navy ? form.centralWidget() : form.cornice(), Qt::LeftButton, {},
                              QPoint(2, 2));
            break;
        }
        case 7: {
            QSize lato(100 + tra(1000), 100 + tra(800));
            annota(QStringLiteral("resize to %1 x %2").arg(lato.width()).arg(lato.height()));
            form.resize(lato);
            break;
        }
        default:
            annota(normale(form) ? QStringLiteral("maximise") : QStringLiteral("restore"));
            if (normale(form))
                form.showMaximized();
            else
                form.showNormal();
            break;
        }
    }

    void nelmodale(QWidget* modale) {
        if (auto* scatola = qobject_cast<QMessageBox*>(modale)) {
            annota(QStringLiteral("O.K. on \"%1\"").arg(scatola->text()));
            scatola->buttons().front()->click();
            return;
        }
        // A dialog gets a dozen events or so; at the end of the run it is closed.
        bool chiudi = fatti >= eventi || tra(12) == 0;
        if (auto* calcolatrice = qobject_cast<FinestraCalcolatrice*>(modale))
            nellacalcolatrice(calcolatrice, chiudi);
        else if (auto* form2 = qobject_cast<Form2*>(modale))
            nellepreferenze(form2, chiudi);
        else if (auto* dialogo = qobject_cast<QDialog*>(modale)) {
            // The About box.
            annota(QStringLiteral("Esc on %1").arg(dialogo->metaObject()->className()));
            QTest::keyClick(dialogo, Qt::Key_Escape);
        }
    }

    void nellacalcolatrice(FinestraCalcolatrice* calcolatrice, bool chiudi) {
        QPushButton* ok = nullptr;
        std::vector<QPushButton*> tasti;
        for (QPushButton* b : calcolatrice->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("O.K."))
                ok = b;
            else
                tasti.push_back(b);
        }
        if (chiudi) {
            bool bottone = tra(2) == 0;
            annota(bottone ? QStringLiteral("calculator: O.K.")
                           : QStringLiteral("calculator: close button"));
            if (bottone)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                calcolatrice->close();
        } else if (tra(2) == 0) {
            QPushButton* b = uno(tasti);
            annota(QStringLiteral("calculator: button %1").arg(b->text()));
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            QWidget* fuoco =
                calcolatrice->focusWidget() ? calcolatrice->focusWidget() : calcolatrice;
            const Tasto& t = uno(tasticalcolatrice);
            annota(QStringLiteral("calculator: key %1").arg(nome(t)));
            premi(fuoco, t);
        }
    }

    void nellepreferenze(Form2* form2, bool chiudi) {
        if (chiudi) {
            switch (tra(4)) {
            case 0:
                annota(QStringLiteral("preferences: O.K."));
                QTest::mouseClick(form2->command1(Comando::OK), Qt::LeftButton);
                break;
            case 1:
                annota(QStringLiteral("preferences: Esci"));
                QTest::mouseClick(form2->command1(Comando::Esci), Qt::LeftButton);
                break;
            case 2:
                annota(QStringLiteral("preferences: Esc"));
                QTest::keyClick(form2->textdec(), Qt::Key_Escape);
                break;
            default:
                annota(QStringLiteral("preferences: close button"));
                form2->close();
                break;
            }
            return;
        }
        switch (tra(8)) {
        case 0:
            annota(QStringLiteral("preferences: Tutte"));
            QTest::mouseClick(form2->command1(Comando::Tutte), Qt::LeftButton);
            break;
        case 1:
            annota(QStringLiteral("preferences: Solo Euro e Lira"));
            QTest::mouseClick(form2->command1(Comando::SoloEuroLira), Qt::LeftButton);
            break;
        case 2:
            annota(QStringLiteral("preferences: Salva preferenze"));
            QTest::mouseClick(form2->salva(), Qt::LeftButton);
            break;
        case 3:
        case 4: {
            const Tasto& t = uno(tastidecimali);
            annota(QStringLiteral("preferences: key %1 in Decimali").arg(nome(t)));
            QTest::mouseClick(form2->textdec(), Qt::LeftButton);
            premi(form2->textdec(), t);
            break;
        }
        default: {
            int i = tra(nmonete);
            annota(QStringLiteral("preferences: tick %1").arg(i));
            QTest::mouseClick(form2->check(i), Qt::LeftButton);
            break;
        }
        }
    }

    Form1& form;
    std::mt19937 caso;
    // Row clicks, keys, Azzera/Nascondi/Micro, the calculator, the preferences, Info, the
    // background, resizes, maximise/restore: typing is the commonest, dialogs are rarer.
    std::discrete_distribution<int> sceltaform1{15, 40, 10, 4, 4, 1, 4, 6, 3};
    unsigned eventi;
    unsigned fatti = 0;
    int base = 0; // the loop level of the run itself, with no dialog open
    QEventLoop fine;
    QElapsedTimer ultimo;
    QString guasto;
    std::deque<QString> storia;
};

} // namespace

namespace {

// The offscreen platform warns at every dialog of fixed size; over a long run the warnings
// would use up Qt Test's allowance of messages and silence the ones that matter.
QtMessageHandler qttest = nullptr;

void filtro(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (testo != QLatin1String("This plugin does not support propagateSizeHints()"))
        qttest(tipo, contesto, testo);
}

} // namespace

class ScimmiaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qttest = qInstallMessageHandler(filtro); }

    void randomEventsKeepTheWindowSound() {
        const unsigned seme = daambiente("CAMBIOLO_SCIMMIA_SEME", 20260101);
        const unsigned eventi = daambiente("CAMBIOLO_SCIMMIA_EVENTI", 5000);
        qInfo("seed %u, %u events; replay with CAMBIOLO_SCIMMIA_SEME=%u "
              "CAMBIOLO_SCIMMIA_EVENTI=%u",
              seme, eventi, seme, eventi);
        CartellaDiLavoro cartella; // the preferences it saves go nowhere else
        auto form = avviaform1();
        QVERIFY(form);
        Scimmia scimmia(*form, seme, eventi);
        QElapsedTimer tempo;
        tempo.start();
        QString guasto = scimmia.corri();
        qInfo("%u events in %.1f s", scimmia.eventifatti(), tempo.elapsed() / 1000.0);
        QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
    }
};

CAMBIOLO_TEST_MAIN(ScimmiaTest)
#include "scimmia_test.moc"
