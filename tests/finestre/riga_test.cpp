// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real cambiolo program's commands against the real window: the same amount typed in a row
// and given to `cambiolo converti` gives the same twelve texts.
#include "form1.h"
#include "supporto.h"
#include "valute.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <memory>

using namespace cambiolo;

namespace {

// Result of one run; `uscita` stays -1, with both texts empty, when the program does not start or
// does not finish within 30 seconds.
struct Esecuzione {
    int uscita = -1;
    QString uscitatesto;
    QString errori;
};

// The built program, run in the test's working directory under a foreign locale: what it
// prints must not depend on it.
Esecuzione esegui(const QStringList& argomenti, const QByteArray& ingresso = {}) {
    QProcess processo;
    // A copy of the test's own environment with LC_ALL overridden, so the child runs under the
    // German locale and keeps every other variable.
    auto ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral(CAMBIOLO_PROGRAMMA), argomenti);
    if (!processo.waitForStarted())
        return {};
    // Standard input is written and then closed, so a program reading it to the end sees end of
    // file; with the default empty input it sees it at once.
    processo.write(ingresso);
    processo.closeWriteChannel();
    if (!processo.waitForFinished(30000))
        return {};
    // Exit code and both output streams are decoded as UTF-8.
    return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
            QString::fromUtf8(processo.readAllStandardError())};
}

QString codice(int i) {
    // The row's currency code, looked up in the valute table by the same index the window uses for
    // its rows.
    return QString::fromLatin1(valute[static_cast<size_t>(i)].codice);
}

} // namespace

class RigaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartellaDiLavoro> cartella;

    // The twelve rows as `converti` prints them, from the window after typing `testo` into
    // row `riga`.
    static QString righedellafinestra(Form1& form, int riga, const QString& testo) {
        // Clicking a row's name opens the input box on that row; typing into it refills every
        // value label.
        QTest::mouseClick(form.etinome(riga), Qt::LeftButton);
        QTest::keyClicks(form.casella(), testo);
        QString righe;
        for (int i = 0; i < nmonete; ++i) {
            QString valore = form.etival(i)->text();
            // Example: "1.000,000195 " becomes "1.000,000195".
            valore.chop(1); // the label's right margin
            // One line per row, code, tab, amount and newline, in the same order as the window's
            // rows.
            righe += codice(i) + '\t' + valore + '\n';
        }
        return righe;
    }

private Q_SLOTS:
    void init() { cartella = std::make_unique<CartellaDiLavoro>(); }
    void cleanup() { cartella.reset(); }

    void convertiPrintsTheWindowsTexts_data() {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("decimali");
        QTest::newRow("one euro") << "1" << 0 << 6;
        QTest::newRow("thousand lire") << "1000" << 1 << 6;
        QTest::newRow("hundred marks, two decimals") << "100" << 3 << 2;
        QTest::newRow("one mark, no decimals") << "1" << 3 << 0;
        QTest::newRow("euro with cents") << "1234,56" << 0 << 2;
        QTest::newRow("lire, nine decimals") << "1250000" << 1 << 9;
        QTest::newRow("half a franc") << "0,5" << 5 << 3;
        QTest::newRow("billions of escudos") << "99999999999" << 10 << 4;
        QTest::newRow("irish pounds") << "7,77" << 6 << 6;
    }
    void convertiPrintsTheWindowsTexts() {
        QFETCH(QString, digitato);
        QFETCH(int, riga);
        QFETCH(int, decimali);
        // The preferences file is written before the window starts, so the window reads these
        // decimals.
        scrivipreferenze("Decimali: " + QByteArray::number(decimali) + "\r\n");
        auto form = avviaform1();
        QVERIFY(form);
        QString finestra = righedellafinestra(*form, riga, digitato);

        // The decimals from the same preferences file, then from the option.
        auto dalfile = esegui({QStringLiteral("converti"), digitato, codice(riga)});
        QCOMPARE(dalfile.errori, QString());
        QCOMPARE(dalfile.uscita, 0);
        QCOMPARE(dalfile.uscitatesto, finestra);
        // Removing the file leaves the option as the only source of the decimals in the second
        // run.
        QFile::remove(QStringLiteral("cambiolo.ini"));
        auto opzione = esegui({QStringLiteral("converti"), digitato, codice(riga),
                               QStringLiteral("--decimali"), QString::number(decimali)});
        QCOMPARE(opzione.uscitatesto, finestra);
    }

    // Without a file or an option the window's default, six decimals.
    void convertiPastedNotationsAndDefaultDecimals() {
        // No preferences file is written here, so the window and the program both fall back to
        // their defaults.
        auto form = avviaform1();
        QVERIFY(form);
        QString finestra = righedellafinestra(*form, 1, QStringLiteral("1250000"));
        // No currency argument: the program must find lire from the mark alone, written before or
        // after the amount.
        for (const QString& importo :
             {QStringLiteral("L. 1.250.000"), QStringLiteral("1.250.000 Lit."),
              QStringLiteral("1.250.000 ITL")}) {
            auto r = esegui({QStringLiteral("converti"), importo});
            QCOMPARE(r.uscita, 0);
            QCOMPARE(r.uscitatesto, finestra);
        }
        // The currency given by its full name, lower case, instead of a code.
        auto nome = esegui({QStringLiteral("converti"), QStringLiteral("1.250.000"),
                            QStringLiteral("lire italiane")});
        QCOMPARE(nome.uscitatesto, finestra);
    }

    void lettereWritesWhatTheWindowCopies_data() {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<int>("riga");
        QTest::addColumn<QString>("parole");
        QTest::newRow("euro") << "1234,56" << 0 << "euro milleduecentotrentaquattro/56";
        QTest::newRow("lire") << "1250000" << 1 << "lire unmilioneduecentocinquantamila";
        QTest::newRow("accent") << "21000003" << 1 << "lire ventunomilionitré";
        QTest::newRow("marks") << "1010,1" << 3 << "marchi tedeschi milledieci/10";
    }
    void lettereWritesWhatTheWindowCopies() {
        QFETCH(QString, digitato);
        QFETCH(int, riga);
        QFETCH(QString, parole);
        auto form = avviaform1();
        QVERIFY(form);
        righedellafinestra(*form, riga, digitato);
        // A context menu event at (5, 5) inside the value label, sent straight to it rather than
        // through the event queue.
        QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 form->etival(riga)->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(form->etival(riga), &evento);
        // The menu the label opened is found as the application's active popup once sendEvent
        // returns.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* azione : menu->actions())
            if (azione->text() == QStringLiteral("Copia in lettere"))
                azione->trigger();
        // Closing the menu keeps it from staying open as the active popup.
        menu->close();
        QCOMPARE(QApplication::clipboard()->text(), parole);

        // `lettere` prints the same words the menu copied, followed by a newline.
        auto r = esegui({QStringLiteral("lettere"), digitato, codice(riga)});
        QCOMPARE(r.uscita, 0);
        QCOMPARE(r.uscitatesto, parole + '\n');
    }

    void aFileKeepsUnreadableLinesAndSaysSo() {
        QFile file(QStringLiteral("spese.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A header, an amount quoted and with thousands dots, an amount in words and a plain
        // amount, each line ending in CRLF.
        file.write("Voce,Importo\r\naffitto,\"1.250.000\"\r\nluce,ottantamila\r\ngas,80000\r\n");
        file.close();
        auto r =
            esegui({QStringLiteral("converti"), QStringLiteral("--da"), QStringLiteral("L."),
                    QStringLiteral("--file"), QStringLiteral("spese.csv"),
                    QStringLiteral("--colonna"), QStringLiteral("importo"), QStringLiteral("--a"),
                    QStringLiteral("EUR,DEM"), QStringLiteral("--decimali"), QStringLiteral("2")});
        // Output uses semicolons and keeps CRLF, and the header gains one column per target code.
        // Example: 1.250.000 / 1936,27 = 645,571… gives 645,57, and 645,571… × 1,95583 = 1262,627…
        // gives 1262,63. The row in words keeps its cells and leaves the new ones empty.
        QCOMPARE(r.uscitatesto, QStringLiteral("Voce;Importo;EUR;DEM\r\n"
                                               "affitto;1.250.000;645,57;1262,63\r\n"
                                               "luce;ottantamila;;\r\n"
                                               "gas;80000;41,32;80,81\r\n"));
        // Row numbers count the header as row 1, so the third line of the file is riga 3; the
        // summary counts all 4 lines.
        QCOMPARE(r.errori, QStringLiteral("cambiolo: riga 3: importo illeggibile: «ottantamila»\n"
                                          "cambiolo: 1 riga su 4 non convertita\n"));
        // Exit code 1 when any row fails, even though every row is still written to standard
        // output.
        QCOMPARE(r.uscita, 1);
    }

    void standardInputInMachineForm() {
        auto r =
            esegui({QStringLiteral("converti"), QStringLiteral("--da"), QStringLiteral("DM"),
                    QStringLiteral("--a"), QStringLiteral("EUR"), QStringLiteral("--macchina")},
                   "100\n1,95583\n");
        QCOMPARE(r.uscita, 0);
        // Each input line is echoed as read, a tab, then the value with a point and full
        // precision: 100 / 1,95583 = 51.129188…, and 1,95583 marks is exactly 1 euro.
        QCOMPARE(r.uscitatesto, QStringLiteral("100\t51.12918811962185\n1,95583\t1\n"));
    }

    // Each misuse is paired with the exit code it must give and a piece of its message; in these
    // rows 2 goes with arguments and options the program rejects, 1 with input it reads but cannot
    // convert.
    void badInputIsSaidWithItsExitCode_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<int>("uscita");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("no currency") << QStringList{"converti", "100"} << 2 << "manca la valuta";
        QTest::newRow("unknown currency")
            << QStringList{"converti", "100", "dollari"} << 2 << "valuta sconosciuta";
        QTest::newRow("mark and currency disagree")
            << QStringList{"converti", "DM 100", "ITL"} << 1 << "non è in";
        QTest::newRow("ambiguous mark")
            << QStringList{"converti", "Fr. 100"} << 1 << "può essere in BEF, FRF, LUF";
        QTest::newRow("unreadable amount")
            << QStringList{"converti", "cento", "EUR"} << 1 << "importo illeggibile";
        QTest::newRow("decimals out of range")
            << QStringList{"converti", "1", "EUR", "--decimali", "10"} << 2 << "da 0 a 9";
        QTest::newRow("unknown option")
            << QStringList{"converti", "--tasso"} << 2 << "Opzione sconosciuta";
        QTest::newRow("negative amount as option")
            << QStringList{"converti", "-3", "EUR"} << 2 << "cambiolo converti -- -3 VALUTA";
        QTest::newRow("stream option with an amount")
            << QStringList{"converti", "1", "EUR", "--macchina"} << 2 << "--macchina vale solo";
        QTest::newRow("missing file")
            << QStringList{"converti", "--da", "EUR", "--file", "nessuno.txt"} << 1
            << "impossibile leggere nessuno.txt";
        QTest::newRow("words past the billions")
            << QStringList{"lettere", "1.000.000.000.000", "ITL"} << 1 << "troppo grande";
        QTest::newRow("negative words")
            << QStringList{"lettere", "--", "-1", "EUR"} << 1 << "negativo";
    }
    void badInputIsSaidWithItsExitCode() {
        QFETCH(QStringList, argomenti);
        QFETCH(int, uscita);
        QFETCH(QString, messaggio);
        auto r = esegui(argomenti);
        QCOMPARE(r.uscita, uscita);
        // On error standard output stays empty and standard error starts with the program's name.
        QCOMPARE(r.uscitatesto, QString());
        QVERIFY2(r.errori.startsWith(QStringLiteral("cambiolo: ")) && r.errori.contains(messaggio),
                 qPrintable(r.errori));
    }

    void helpNamesEveryOption() {
        auto converti = esegui({QStringLiteral("converti"), QStringLiteral("--help")});
        QCOMPARE(converti.uscita, 0);
        for (const char* opzione : {"--decimali N", "--dettaglio", "--a CODICI", "--da VALUTA",
                                    "--file F", "--colonna N|NOME", "--macchina", "--help"})
            QVERIFY2(converti.uscitatesto.contains(QString::fromLatin1(opzione)), opzione);
        // `lettere` is asked for help with the short option.
        auto lettere = esegui({QStringLiteral("lettere"), QStringLiteral("-h")});
        QCOMPARE(lettere.uscita, 0);
        QVERIFY(lettere.uscitatesto.startsWith(QStringLiteral("Uso: cambiolo lettere")));
    }
};

CAMBIOLO_TEST_MAIN(RigaTest)
#include "riga_test.moc"
