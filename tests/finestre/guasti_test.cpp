// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Faults from outside the program: a save the system refuses, and start-up files that cannot
// be read. The user is told which file and why, the details go to the log, the old file
// survives byte for byte, and the program goes on working. The full disk needs a small file system
// of its own: tests/disco_pieno.sh mounts one and names it in CAMBIOLO_DISCO_PIENO; the write limit
// runs everywhere.
#include "form1.h"
#include "form2.h"
#include "guasto.h"
#include "supporto.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <cerrno>
#include <random>
#include <sys/stat.h>
#include <utility>

using namespace cambiolo;

namespace {

// Written by hand, not by the program: a rewrite of it could never pass for it.
const QByteArray vecchio("Decimali: 3\nMonetano:04\n");

QByteArray contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every message box while it lives, and keeps the last one's words. Unlike a watcher
// for the next box only, it leaves nothing behind to answer a box of the next test.
class Risponditore : public QObject {
public:
    Risponditore() {
        connect(&attesa, &QTimer::timeout, this, [this] {
            if (auto* scatola = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ultimo = {scatola->text(), scatola->windowTitle(), scatola->icon(), true};
                // As the user reads it: the details are rich text.
                dettagliultimo =
                    QTextDocumentFragment::fromHtml(scatola->informativeText()).toPlainText();
                scatola->buttons().front()->click();
            }
        });
        attesa.start(5);
    }
    // What the last box said, forgotten once read.
    MessaggioVisto letto() {
        dettagliletti = std::exchange(dettagliultimo, QString());
        return std::exchange(ultimo, MessaggioVisto{});
    }
    // The details under the text of the box `letto` gave last.
    const QString& dettagli() const { return dettagliletti; }

private:
    QTimer attesa;
    MessaggioVisto ultimo;
    QString dettagliultimo;
    QString dettagliletti;
};

// The lines of the preferences' logging category while it lives; other messages go on as
// before.
class Registro {
public:
    Registro() {
        righe().clear();
        precedente = qInstallMessageHandler(
            [](QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
                if (QByteArray(contesto.category) == "cambiolo.preferenze")
                    righe().append({tipo, testo});
                else
                    gestore()(tipo, contesto, testo);
            });
        gestore() = precedente;
    }
    ~Registro() { qInstallMessageHandler(precedente); }
    static QList<std::pair<QtMsgType, QString>>& righe() {
        static QList<std::pair<QtMsgType, QString>> r;
        return r;
    }

private:
    static QtMessageHandler& gestore() {
        static QtMessageHandler g = nullptr;
        return g;
    }
    QtMessageHandler precedente = nullptr;
};

QString assoluto(const QString& nome) {
    return QDir::current().absoluteFilePath(nome);
}

} // namespace

class GuastiTest : public QObject {
    Q_OBJECT

    // Hides or shows again currency `i`, asks for 2 decimals and a save, and confirms.
    static void salva(Form1& form, int i) {
        QVERIFY(apripreferenze(form, [i](Form2* form2) {
            QTest::mouseClick(form2->check(i), Qt::LeftButton);
            QTest::mouseClick(form2->textdec(), Qt::LeftButton);
            QTest::keyClick(form2->textdec(), Qt::Key_2);
            QTest::mouseClick(form2->salva(), Qt::LeftButton);
            QTest::mouseClick(form2->command1(Comando::OK), Qt::LeftButton);
        }));
    }

    static int righe(const Form1& form) {
        int n = 0;
        for (int i = 0; i < nmonete; ++i)
            n += form.etinome(i)->isVisible() ? 1 : 0;
        return n;
    }

    // The whole story of a refused save, in the current working folder: the message names the
    // file and the system's reason, in Italian, and so does one line of the log.
    static void salvataggiorifiutato(Guasto& guasto, const QString& titolo,
                                     const QString& ragione) {
        Risponditore messaggi;
        Registro registro;
        auto form = avviaform1();
        QVERIFY(form);
        QCOMPARE(righe(*form), nmonete - 1);
        QTest::mouseClick(form->etinome(0), Qt::LeftButton);
        QTest::keyClicks(form->casella(), QStringLiteral("1"));
        QCOMPARE(form->etival(6)->text(), QStringLiteral("0,788 "));
        const QStringList cartella =
            QDir().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);

        salva(*form, 9);
        MessaggioVisto visto = messaggi.letto();
        QVERIFY(visto.visto);
        QCOMPARE(visto.testo, QStringLiteral("Impossibile salvare"));
        QCOMPARE(visto.titolo, titolo);
        QCOMPARE(visto.icona, QMessageBox::Critical);
        QCOMPARE(messaggi.dettagli(), QStringLiteral("File: ") + assoluto("cambiolo.ini") +
                                          QStringLiteral("\nMotivo: ") + ragione);
        QCOMPARE(Registro::righe().size(), 1);
        QCOMPARE(Registro::righe().front().first, QtWarningMsg);
        QCOMPARE(Registro::righe().front().second,
                 QStringLiteral("salvataggio di ") + assoluto("cambiolo.ini") +
                     QStringLiteral(" non riuscita: ") + ragione + QStringLiteral(" (errno ") +
                     titolo.mid(7) + u')');
        QCOMPARE(contenuto(QStringLiteral("cambiolo.ini")), vecchio);
        // Nothing half written left beside it.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), cartella);

        // The choices are in force, and the converter goes on as before.
        QCOMPARE(righe(*form), nmonete - 2);
        QCOMPARE(form->etival(6)->text(), QStringLiteral("0,79 "));
        QTest::mouseClick(form->etinome(1), Qt::LeftButton);
        QTest::keyClicks(form->casella(), QStringLiteral("1000"));
        QCOMPARE(form->etival(0)->text(), QStringLiteral("0,52 "));

        // Once the system takes writes again, the same command saves.
        guasto.togli();
        salva(*form, 9);
        QVERIFY(!messaggi.letto().visto);
        QCOMPARE(contenuto(QStringLiteral("cambiolo.ini")),
                 QByteArray("Monetano:04\r\nDecimali: 2\r\n\r\n"));
        QCOMPARE(righe(*form), nmonete - 1);
    }

private Q_SLOTS:
    void refusedSaveKeepsTheOldFile() {
        CartellaDiLavoro cartella;
        scrivipreferenze(vecchio);
        LimiteScrittura limite;
        salvataggiorifiutato(limite, QStringLiteral("Errore %1").arg(EFBIG),
                             QStringLiteral("File troppo grande"));
    }

    void saveOnAFullDisk() {
        QString disco = qEnvironmentVariable("CAMBIOLO_DISCO_PIENO");
        if (disco.isEmpty())
            QSKIP("needs a small file system of its own: tests/disco_pieno.sh runs this");
        QString prima = QDir::currentPath();
        QVERIFY(QDir::setCurrent(disco));
        scrivipreferenze(vecchio);
        DiscoPieno pieno;
        salvataggiorifiutato(pieno, QStringLiteral("Errore %1").arg(ENOSPC),
                             QStringLiteral("Spazio esaurito sul device"));
        QDir::setCurrent(prima);
    }

    // A read-only file is the user's say: the save leaves it as it is and tells why.
    void readOnlyFileIsRespected() {
        CartellaDiLavoro cartella;
        scrivipreferenze(vecchio);
        const QString ini = QStringLiteral("cambiolo.ini");
        QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        Risponditore messaggi;
        Registro registro;
        auto form = avviaform1();
        QVERIFY(form);
        salva(*form, 9);
        MessaggioVisto visto = messaggi.letto();
        QVERIFY(visto.visto);
        QCOMPARE(visto.testo, QStringLiteral("Impossibile salvare"));
        QCOMPARE(visto.titolo, QStringLiteral("Errore %1").arg(EACCES));
        QCOMPARE(messaggi.dettagli(),
                 QStringLiteral("File: ") + assoluto(ini) +
                     QStringLiteral("\nMotivo: il file è di sola lettura e resta com'era"));
        QCOMPARE(Registro::righe().size(), 1);
        QCOMPARE(contenuto(ini), vecchio);
        QCOMPARE(QFile::permissions(ini) &
                     (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        QCOMPARE(righe(*form), nmonete - 2);
    }

    // Started from the menu the file lies in the configuration folder, which the first save
    // makes; the working folder gets nothing.
    void firstSaveMakesTheConfigurationFolder() {
        CartellaDiLavoro cartella;
        const QString ini = cartella.percorso(QStringLiteral("config/cambiolo/cambiolo.ini"));
        Risponditore messaggi;
        Form1 form;
        QVERIFY(form.avvio(std::filesystem::path(QFile::encodeName(ini).toStdString())));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(righe(form), nmonete);
        salva(form, 9);
        QVERIFY(!messaggi.letto().visto);
        QCOMPARE(contenuto(ini), QByteArray("Monetano:09\r\nDecimali: 2\r\n\r\n"));
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("config")});
        QCOMPARE(QFile::permissions(cartella.percorso(QStringLiteral("config/cambiolo"))),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                     QFile::WriteUser | QFile::ExeUser);

        Form1 dinuovo;
        QVERIFY(dinuovo.avvio(std::filesystem::path(QFile::encodeName(ini).toStdString())));
        QCOMPARE(righe(dinuovo), nmonete - 1);
    }

    // A file that stops the start: the box keeps its one word, and under it says which file,
    // which line and why; the log says the same in one line.
    void damagedFileSaysWhereAndWhy_data() {
        QTest::addColumn<QByteArray>("file"); // "pipe" and "enorme" are made, not written
        QTest::addColumn<QString>("dettagli");
        QTest::addColumn<QString>("registro");
        QTest::newRow("index 12 on the third line")
            << QByteArray("Decimali: 2\r\n\r\nMonetano:12\r\n")
            << "Riga 3 «Monetano:12»\nMotivo: atteso il numero di una moneta, da 00 a 11"
            << "riga 3 «Monetano:12»: atteso il numero di una moneta, da 00 a 11";
        // Shown as written, never as markup.
        QTest::newRow("a line that looks like markup")
            << QByteArray("\xEF\xBB\xBFMonetano:<img src=x>99\n")
            << "Riga 1 «Monetano:<img src=x>99»\nMotivo: atteso il numero di una moneta, da 00 a 11"
            << "riga 1 «Monetano:<img src=x>99»: atteso il numero di una moneta, da 00 a 11";
        QTest::newRow("gigabytes") << QByteArray("enorme")
                                   << "Motivo: il file è lungo 3.221.225.472 byte, un file di "
                                      "preferenze al massimo 65.536"
                                   << "il file è lungo 3.221.225.472 byte, un file di preferenze "
                                      "al massimo 65.536";
        QTest::newRow("a pipe")
            << QByteArray("pipe")
            << "Motivo: non è un file di testo ma una cartella, una pipe o un dispositivo"
            << "non è un file di testo ma una cartella, una pipe o un dispositivo";
    }
    void damagedFileSaysWhereAndWhy() {
        QFETCH(QByteArray, file);
        QFETCH(QString, dettagli);
        QFETCH(QString, registro);
        CartellaDiLavoro cartella;
        const QString ini = QStringLiteral("cambiolo.ini");
        if (file == "pipe") {
            QCOMPARE(::mkfifo("cambiolo.ini", 0600), 0);
        } else if (file == "enorme") {
            QFile enorme(ini);
            QVERIFY(enorme.open(QIODevice::WriteOnly));
            QVERIFY(enorme.resize(qint64{3} << 30)); // sparse: no disk space taken
        } else {
            scrivipreferenze(file);
        }
        Risponditore messaggi;
        Registro righe;
        Form1 form;
        QVERIFY(!form.avvio());
        MessaggioVisto visto = messaggi.letto();
        QCOMPARE(visto.testo, QStringLiteral("errore"));
        QCOMPARE(visto.titolo, QStringLiteral("Cambiolo"));
        QCOMPARE(visto.icona, QMessageBox::NoIcon);
        QCOMPARE(messaggi.dettagli(), QStringLiteral("File: ") + assoluto(ini) + u'\n' + dettagli);
        QCOMPARE(Registro::righe().size(), 1);
        QCOMPARE(Registro::righe().front().first, QtWarningMsg);
        QCOMPARE(Registro::righe().front().second, QStringLiteral("lettura di ") + assoluto(ini) +
                                                       QStringLiteral(" non riuscita: ") +
                                                       registro);
        QVERIFY(!form.isVisible());
    }

    // The logging category's rules can silence the line; the box stays.
    void logLineCanBeSilenced() {
        CartellaDiLavoro cartella;
        scrivipreferenze("Monetano:12\r\n");
        Risponditore messaggi;
        Registro registro;
        QLoggingCategory::setFilterRules(QStringLiteral("cambiolo.preferenze.warning=false"));
        Form1 form;
        bool avviato = form.avvio();
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(!avviato);
        QCOMPARE(messaggi.letto().testo, QStringLiteral("errore"));
        QVERIFY(Registro::righe().isEmpty());
    }

    // What can stand under the file's name and not be read: the start stops with "errore",
    // at once, and no window shows.
    void unreadableFileStopsTheStart_data() {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("a pipe without a writer") << "pipe";
        QTest::newRow("a link to an endless device") << "device";
    }
    void unreadableFileStopsTheStart() {
        QFETCH(QString, tipo);
        CartellaDiLavoro cartella;
        if (tipo == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo("cambiolo.ini", 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("cambiolo.ini")));
        Risponditore messaggi;
        Form1 form;
        QVERIFY(!form.avvio());
        QCOMPARE(messaggi.letto().testo, QStringLiteral("errore"));
        QVERIFY(!form.isVisible());
    }

    // Random files of lines that look like the real ones: each either starts a sound window or
    // stops with "errore" and no window, never anything between.
    void damagedFilesStartSoundOrNotAtAll() {
        const std::vector<QByteArray> inizi = {"Monetano:", "Decimali:", "Decimali: ", "", "x"};
        const std::vector<QByteArray> pezzi = {"0", "1", "5", "9",  "12",     "99",
                                               "-", ".", "E", " ",  "\t",     "\xff",
                                               ":", "x", "+", "e9", "1E+300", QByteArray(1, '\0')};
        const std::vector<QByteArray> fini = {"\r\n", "\n", "\r", ""};
        Risponditore messaggi;
        std::mt19937 caso(7);
        auto uno = [&caso](const std::vector<QByteArray>& v) {
            return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(caso)];
        };
        CartellaDiLavoro cartella;
        Registro registro;
        int fermati = 0;
        for (int n = 0; n < 200; ++n) {
            QByteArray file;
            for (int linee = std::uniform_int_distribution<int>(0, 14)(caso); linee > 0; --linee) {
                file += uno(inizi);
                for (int k = std::uniform_int_distribution<int>(0, 3)(caso); k > 0; --k)
                    file += uno(pezzi);
                file += uno(fini);
            }
            scrivipreferenze(file);
            Form1 form;
            bool avviato = form.avvio();
            QVERIFY2(form.isVisible() == avviato, file.toPercentEncoding().constData());
            MessaggioVisto visto = messaggi.letto();
            if (avviato) {
                QVERIFY2(righe(form) >= 2, file.toPercentEncoding().constData());
                QVERIFY2(!visto.visto, file.toPercentEncoding().constData());
            } else {
                QCOMPARE(visto.testo, QStringLiteral("errore"));
                ++fermati;
            }
            // One line of the log for each start that stopped, none for the others.
            QCOMPARE(Registro::righe().size(), fermati);
        }
        qInfo("%d of 200 damaged files stopped the start", fermati);
        // Both outcomes happened, or the files were not the mix they are meant to be.
        QVERIFY(fermati > 0);
        QVERIFY(fermati < 200);
    }
};

CAMBIOLO_TEST_MAIN(GuastiTest)
#include "guasti_test.moc"
