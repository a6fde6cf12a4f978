// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Faults from outside the program: a save the system refuses, and start-up files that cannot
// be read. The user is told, the old file survives byte for byte, and the program goes
// on working. The full disk needs a small file system of its own: tests/disco_pieno.sh mounts
// one and names it in CAMBIOLO_DISCO_PIENO; the write limit runs everywhere.
#include "form1.h"
#include "form2.h"
#include "supporto.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <random>
#include <sys/resource.h>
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

// A fault the system puts on every write until it is lifted.
class Guasto {
public:
    virtual ~Guasto() = default;
    virtual void togli() = 0;
};

// Files may not grow past 0 bytes, as `ulimit -f 0` would have it: writes fail with EFBIG.
class LimiteScrittura : public Guasto {
public:
    LimiteScrittura() {
        getrlimit(RLIMIT_FSIZE, &prima);
        segnale = std::signal(SIGXFSZ, SIG_IGN); // else the write kills the process
        rlimit zero = prima;
        zero.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &zero);
    }
    ~LimiteScrittura() override { togli(); }
    void togli() override {
        setrlimit(RLIMIT_FSIZE, &prima);
        std::signal(SIGXFSZ, segnale);
    }

private:
    rlimit prima{};
    void (*segnale)(int) = nullptr;
};

// The working folder's file system filled to the last byte: writes fail with ENOSPC.
class DiscoPieno : public Guasto {
public:
    DiscoPieno() : riempitivo(QStringLiteral("riempitivo")) {
        riempitivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray blocco(4096, 'x');
        while (riempitivo.write(blocco) > 0) {
        }
        riempitivo.close();
    }
    void togli() override { riempitivo.remove(); }

private:
    QFile riempitivo;
};

// Answers every message box while it lives, and keeps the last one's words. Unlike a watcher
// for the next box only, it leaves nothing behind to answer a box of the next test.
class Risponditore : public QObject {
public:
    Risponditore() {
        connect(&attesa, &QTimer::timeout, this, [this] {
            if (auto* scatola = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ultimo = {scatola->text(), scatola->windowTitle(), scatola->icon(), true};
                scatola->buttons().front()->click();
            }
        });
        attesa.start(5);
    }
    // What the last box said, forgotten once read.
    MessaggioVisto letto() { return std::exchange(ultimo, MessaggioVisto{}); }

private:
    QTimer attesa;
    MessaggioVisto ultimo;
};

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

    // The whole story of a refused save, in the current working folder.
    static void salvataggiorifiutato(Guasto& guasto, const QString& titolo) {
        Risponditore messaggi;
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
        salvataggiorifiutato(limite, QStringLiteral("Errore %1").arg(EFBIG));
    }

    void saveOnAFullDisk() {
        QString disco = qEnvironmentVariable("CAMBIOLO_DISCO_PIENO");
        if (disco.isEmpty())
            QSKIP("needs a small file system of its own: tests/disco_pieno.sh runs this");
        QString prima = QDir::currentPath();
        QVERIFY(QDir::setCurrent(disco));
        scrivipreferenze(vecchio);
        DiscoPieno pieno;
        salvataggiorifiutato(pieno, QStringLiteral("Errore %1").arg(ENOSPC));
        QDir::setCurrent(prima);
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
            if (avviato) {
                QVERIFY2(righe(form) >= 2, file.toPercentEncoding().constData());
            } else {
                QCOMPARE(messaggi.letto().testo, QStringLiteral("errore"));
                ++fermati;
            }
        }
        qInfo("%d of 200 damaged files stopped the start", fermati);
    }
};

CAMBIOLO_TEST_MAIN(GuastiTest)
#include "guasti_test.moc"
