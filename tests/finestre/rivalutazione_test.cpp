// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "finestrarivalutazione.h"
#include "form1.h"
#include "supporto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCategoryAxis>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <memory>

using namespace cambiolo;

namespace {

template <typename T> T* trova(QWidget* finestra, const char* nome) {
    // The named control is searched at any depth; a missing one stops the whole test run through
    // qFatal, not just the current test.
    auto* w = finestra->findChild<T*>(QLatin1String(nome));
    if (!w)
        qFatal("no control %s", nome);
    return w;
}

// Types a value into a spin box as a user does: everything selected, the digits, Enter.
void scriviin(QSpinBox* campo, int valore) {
    campo->setFocus();
    // Ctrl+A selects the spin box's text, so the typed digits replace the old value instead of
    // joining it.
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(campo, QString::number(valore));
    // Enter ends the edit as a user finishing the field would.
    QTest::keyClick(campo, Qt::Key_Return);
}

// Picks an entry of a combo box with the keyboard: Home, then Down.
void scegli(QComboBox* campo, int indice) {
    campo->setFocus();
    // Home selects the first entry and each Down moves one further, so index 0 leaves the first
    // entry chosen and index 4 takes four presses.
    QTest::keyClick(campo, Qt::Key_Home);
    for (int i = 0; i < indice; ++i)
        QTest::keyClick(campo, Qt::Key_Down);
}

QString esito(QWidget* f) {
    return trova<QLabel>(f, "esito")->text();
}

QString cella(QWidget* f, int riga, int colonna) {
    auto* item = trova<QTableWidget>(f, "prospetto")->item(riga, colonna);
    // An empty cell has no item and reads as an empty string.
    return item ? item->text() : QString();
}

void periodo(QWidget* f, int mesida, int annoda, int mesea, int annoa) {
    // Months are 1 to 12 here and combo box indices start at 0, so month 5 is index 4.
    scegli(trova<QComboBox>(f, "meseda"), mesida - 1);
    scriviin(trova<QSpinBox>(f, "annoda"), annoda);
    scegli(trova<QComboBox>(f, "mesea"), mesea - 1);
    scriviin(trova<QSpinBox>(f, "annoa"), annoa);
}

} // namespace

class RivalutazioneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { senzastampante(); }

    void lireRevaluedAsTheRuleSays() {
        // The second argument is a converter row: 1 is lire here, 0 euro and 3 marks in the tests
        // below.
        FinestraRivalutazione f(2500000, 1);
        f.show();
        periodo(&f, 1, 1993, 1, 1995);
        // 2.500.000 lire × 1,082 / 1936,27 = 1397,02 euro.
        QCOMPARE(esito(&f), QStringLiteral("1.397,02 EUR"));
        QCOMPARE(cella(&f, 0, 0), QStringLiteral("EUR"));
        QCOMPARE(cella(&f, 0, 1), QStringLiteral("1.397,02"));
        QCOMPARE(cella(&f, 1, 1), QStringLiteral("1,082"));
        QVERIFY(f.risultato());
        // The coefficient 1,082 is held as the integer 1082.
        QCOMPARE(f.risultato()->coefficiente.valore, 1082);
    }

    void euroAmountTypedFollowsEveryKey() {
        // Without an amount the result asks for one.
        FinestraRivalutazione f(std::nullopt, 0);
        f.show();
        QCOMPARE(esito(&f), QStringLiteral("Scrivere l'importo."));
        periodo(&f, 1, 2006, 1, 2007);
        auto* importo = trova<QLineEdit>(&f, "importo");
        QTest::keyClicks(importo, QStringLiteral("10.000"));
        // The result follows each key: 10.000 euro from January 2006 to January 2007 gives
        // 10.150,00.
        QCOMPARE(esito(&f), QStringLiteral("10.150,00 EUR"));
        // Backspace leaves "10.00", which cannot be read as an amount, so the result says so and
        // both buttons turn off.
        QTest::keyClick(importo, Qt::Key_Backspace);
        QCOMPARE(esito(&f), QStringLiteral("Importo non leggibile."));
        QVERIFY(!trova<QPushButton>(&f, "copia")->isEnabled());
        QVERIFY(!trova<QPushButton>(&f, "stampa")->isEnabled());
    }

    void historicalIsLabelledInformation() {
        FinestraRivalutazione f(100000, 1);
        f.show();
        // Entry 1 of the method box hides the month boxes and leaves only the years.
        scegli(trova<QComboBox>(&f, "metodo"), 1);
        QVERIFY(!trova<QComboBox>(&f, "meseda")->isVisible());
        // The labels' keys reach the years once the months are hidden.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // Alt+D moves the keyboard focus to the starting year.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), trova<QSpinBox>(&f, "annoda"));
        scriviin(trova<QSpinBox>(&f, "annoda"), 2002);
        scriviin(trova<QSpinBox>(&f, "annoa"), 2014);
        // The result now carries the note that it is only informative.
        QCOMPARE(esito(&f), QStringLiteral("64,47 EUR (solo informativo)"));
        QVERIFY(f.testoprospetto().contains(QStringLiteral("non è una rivalutazione legale")));
        // Back to months: they show again and the legal rule applies.
        scegli(trova<QComboBox>(&f, "metodo"), 0);
        QVERIFY(trova<QComboBox>(&f, "meseda")->isVisible());
        QVERIFY(!esito(&f).contains(QStringLiteral("informativo")));
    }

    void refusalsNameTheReason_data() {
        QTest::addColumn<int>("mesida");
        QTest::addColumn<int>("annoda");
        QTest::addColumn<int>("mesea");
        QTest::addColumn<int>("annoa");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("after the latest month")
            << 1 << 2000 << 12 << 2026 << "Mese fuori dai dati: da gennaio 1947 ad agosto 2026.";
        QTest::newRow("end before start")
            << 5 << 2000 << 4 << 2000 << "La data finale precede quella iniziale.";
    }
    void refusalsNameTheReason() {
        QFETCH(int, mesida);
        QFETCH(int, annoda);
        QFETCH(int, mesea);
        QFETCH(int, annoa);
        QFETCH(QString, motivo);
        FinestraRivalutazione f(1000, 0);
        f.show();
        periodo(&f, mesida, annoda, mesea, annoa);
        QCOMPARE(esito(&f), motivo);
        QVERIFY(!f.risultato());
        // A refusal leaves no result and an empty sheet.
        QCOMPARE(trova<QTableWidget>(&f, "prospetto")->rowCount(), 0);
    }

    void otherCurrenciesSayWhyNot() {
        FinestraRivalutazione f(1000, 3);
        f.show();
        auto* avviso = trova<QLabel>(&f, "avviso");
        QVERIFY(avviso->isVisible());
        QVERIFY(avviso->text().startsWith(QStringLiteral("Marchi tedeschi: non si rivalutano")));
        QVERIFY(avviso->text().contains(QStringLiteral("prezzi italiani")));
        QCOMPARE(trova<QLineEdit>(&f, "importo")->text(), QString());
        // Marks are not carried over: the amount is empty and the currency box shows lire.
        QCOMPARE(trova<QComboBox>(&f, "valuta")->currentText(), QStringLiteral("Lire italiane"));
        QCOMPARE(trova<QLabel>(&f, "fonte")->text(),
                 QStringLiteral("Fonte: Istat. Mesi da gennaio 1947 ad agosto 2026; anni dal "
                                "1861 al 2025."));
        FinestraRivalutazione lire(1000, 1);
        // isHidden rather than isVisible, as this window is never shown and none of its children
        // would count as visible.
        QVERIFY(trova<QLabel>(&lire, "avviso")->isHidden());
    }

    void copyPutsTheSheetOnTheClipboard() {
        FinestraRivalutazione f(2500000, 1);
        f.show();
        periodo(&f, 1, 1993, 1, 1995);
        // Emptying the clipboard first lets the wait below tell the button's copy apart from
        // anything already there.
        QApplication::clipboard()->clear();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        // A button's mnemonic clicks it as the mouse would, a moment later.
        QTRY_VERIFY(!QApplication::clipboard()->text().isEmpty());
        const QString testo = QApplication::clipboard()->text();
        // The sheet is written one row per line, with a tab between label and value.
        QVERIFY2(testo.startsWith(QStringLiteral("EUR\t1.397,02\nCoefficiente\t1,082\n")),
                 qPrintable(testo));
        QCOMPARE(testo, f.testoprospetto());
        QVERIFY(testo.contains(QStringLiteral("Fonte\tIstat")));
    }

    void chartShowsEveryYearInItalian() {
        FinestraRivalutazione f(1000, 0);
        f.show();
        // January 1993 to June 1996 gives one point for each January plus the last month.
        periodo(&f, 1, 1993, 6, 1996);
        auto* grafico = trova<QChartView>(&f, "grafico");
        auto serie = grafico->chart()->series();
        QCOMPARE(serie.size(), 1);
        auto* linea = qobject_cast<QLineSeries*>(serie.front());
        QVERIFY(linea);
        // January 1993, 1994, 1995, 1996 and June 1996.
        QCOMPARE(linea->count(), 5);
        // 1000 euro of January 1993 are 1162 in June 1996, the last point.
        QCOMPARE(linea->at(4).y(), 1162.0);
        auto* y = qobject_cast<QCategoryAxis*>(grafico->chart()->axes(Qt::Vertical).front());
        QVERIFY(y);
        // Euro amounts with the thousands dot, never a decimal point.
        static const QRegularExpression italiano(QStringLiteral("^\\d{1,3}(\\.\\d{3})*(,\\d+)?$"));
        QVERIFY(y->categoriesLabels().size() >= 2);
        for (const QString& etichetta : y->categoriesLabels())
            QVERIFY2(italiano.match(etichetta).hasMatch(), qPrintable(etichetta));
        QVERIFY(y->categoriesLabels().contains(QStringLiteral("1.000")));
        auto* x = qobject_cast<QCategoryAxis*>(grafico->chart()->axes(Qt::Horizontal).front());
        QVERIFY(x->categoriesLabels().contains(QStringLiteral("1994")));
        QCOMPARE(grafico->accessibleDescription(),
                 QStringLiteral("Valore in euro: 1.000,00 a gennaio 1993, 1.162,00 a giugno 1996"));
    }

    void everyControlByKeyboardAndNamed() {
        FinestraRivalutazione f(1000, 0);
        f.show();
        // The focus is read only after the window is exposed, when it has settled on the amount
        // field.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QStringList visti;
        QWidget* primo = QApplication::focusWidget();
        QCOMPARE(primo, trova<QLineEdit>(&f, "importo"));
        QWidget* w = primo;
        // Tab is followed from the amount field; each control reached needs an accessible name
        // unless it is a button, whose text names it. The walk stops when the focus returns to the
        // start, is lost, or after 30 steps.
        do {
            QVERIFY2(!w->accessibleName().isEmpty() || qobject_cast<QAbstractButton*>(w) != nullptr,
                     qPrintable(w->objectName()));
            visti << w->objectName();
            QTest::keyClick(w, Qt::Key_Tab);
            w = QApplication::focusWidget();
        } while (w && w != primo && visti.size() < 30);
        // Every control, results and chart included, must have been reached by Tab.
        for (const char* nome : {"importo", "valuta", "metodo", "meseda", "annoda", "mesea",
                                 "annoa", "esito", "prospetto", "grafico", "copia", "stampa"})
            QVERIFY2(visti.contains(QLatin1String(nome)), nome);
    }

    void printsOnePageIntoAPdfWithoutAPrinter() {
        CartellaDiLavoro cartella;
        FinestraRivalutazione f(2500000, 1);
        f.show();
        periodo(&f, 1, 1993, 1, 1995);
        // Shared, so the text the callback records still exists when the test checks it.
        auto visto = std::make_shared<MessaggioVisto>();
        const QString filepdf = cartella.percorso(QStringLiteral("prospetto.pdf"));
        // The callback handed to quandomodale acts only on a message box: it records its text,
        // registers a second callback for the file dialog, and presses the box's first button.
        quandomodale([visto](QWidget* modale) {
            auto* scatola = qobject_cast<QMessageBox*>(modale);
            if (!scatola)
                return;
            visto->testo = scatola->text();
            quandomodale([](QWidget* modale) {
                if (auto* dialogo = qobject_cast<QFileDialog*>(modale)) {
                    // The name field itself, as the dialog may not have the keyboard yet on a
                    // busy machine; a name relative to the working folder, so no completion
                    // list takes the Enter.
                    auto* campo = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    QVERIFY(campo);
                    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(campo, QStringLiteral("prospetto.pdf"));
                    QTest::keyClick(campo, Qt::Key_Return);
                }
            });
            scatola->buttons().front()->click();
        });
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // Alt+S presses the print button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(filepdf));
        // The message box seen before the file dialog said there is no printer.
        QVERIFY(visto->testo.startsWith(QStringLiteral("Nessuna stampante disponibile.")));

        QProcess pdfinfo;
        // pdfinfo's report must give exactly one page.
        pdfinfo.start(QStringLiteral("pdfinfo"), {filepdf});
        QVERIFY(pdfinfo.waitForFinished());
        QVERIFY(QString::fromUtf8(pdfinfo.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {filepdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished());
        const QString testo = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // The printed sheet carries its title, the result, the coefficient, the source and the
        // worked formula.
        for (const char* atteso : {"Rivalutazione: prospetto di calcolo", "1.397,02", "1,082",
                                   "Fonte: Istat", "2.500.000 × 1,082 / 1.936,27"})
            QVERIFY2(testo.contains(QString::fromUtf8(atteso)), atteso);
    }

    void converterOpensItPrefilled_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<QString>("importo");
        QTest::addColumn<QString>("valuta");
        QTest::addColumn<bool>("avviso");
        // Row -1 opens the window with nothing typed in the converter.
        QTest::newRow("lire row") << 1 << "2500000"
                                  << "Lire italiane" << false;
        QTest::newRow("euro row") << 0 << "1291,14"
                                  << "Euro" << false;
        QTest::newRow("marks row") << 3 << ""
                                   << "Lire italiane" << true;
        QTest::newRow("no row chosen") << -1 << ""
                                       << "Lire italiane" << false;
    }
    void converterOpensItPrefilled() {
        QFETCH(int, riga);
        QFETCH(QString, importo);
        QFETCH(QString, valuta);
        QFETCH(bool, avviso);
        CartellaDiLavoro cartella;
        auto form = avviaform1();
        QVERIFY(form);
        QCOMPARE(form->voce(Voce::Rivalutazione)->shortcut(), QKeySequence(Qt::Key_F6));
        // The marks row is given an amount of its own, which must not reach the window, as marks
        // are not revalued.
        if (riga >= 0) {
            QTest::mouseClick(form->etival(riga), Qt::LeftButton);
            QTest::keyClicks(form->casella(), riga == 3 ? QStringLiteral("1000") : importo);
        }
        struct Visto {
            QString importo, valuta;
            bool avviso = false, aperta = false;
        };
        // Shared, so what the window showed is still readable after the callback that records it
        // has returned.
        auto visto = std::make_shared<Visto>();
        quandomodale([visto](QWidget* modale) {
            auto* f = qobject_cast<FinestraRivalutazione*>(modale);
            if (!f)
                return;
            visto->aperta = true;
            visto->importo = trova<QLineEdit>(f, "importo")->text();
            visto->valuta = trova<QComboBox>(f, "valuta")->currentText();
            visto->avviso = trova<QLabel>(f, "avviso")->isVisible();
            // Escape closes the window, so the F6 key press below can return.
            QTest::keyClick(f, Qt::Key_Escape);
        });
        // F6, the shortcut checked above, opens the revaluation window from the converter.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        // `aperta` shows that the callback actually saw the revaluation window.
        QVERIFY(visto->aperta);
        QCOMPARE(visto->importo, importo);
        QCOMPARE(visto->valuta, valuta);
        QCOMPARE(visto->avviso, avviso);
    }
};

CAMBIOLO_TEST_MAIN(RivalutazioneTest)
#include "rivalutazione_test.moc"
