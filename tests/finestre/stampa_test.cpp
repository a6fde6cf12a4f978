// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"
#include "guasto.h"
#include "pagina.h"
#include "supporto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <arpa/inet.h>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace cambiolo;

namespace {

const QColor ciano(0, 255, 255);

struct Risposte {
    MessaggioVisto stampante;
    bool dialogo = false;
    MessaggioVisto errore;
};

void registra(MessaggioVisto& visto, QMessageBox* scatola) {
    visto = {scatola->text(), scatola->windowTitle(), scatola->icon(), true};
}

// Answers the no-printer message, then the file dialog with `filepdf` (an empty name cancels
// it), then, when one is expected, the message of a failed print.
std::shared_ptr<Risposte> rispondi(const QString& filepdf, bool errore) {
    auto risposte = std::make_shared<Risposte>();
    quandomodale([risposte, filepdf, errore](QWidget* modale) {
        auto* scatola = qobject_cast<QMessageBox*>(modale);
        if (!scatola)
            return;
        registra(risposte->stampante, scatola);
        quandomodale([risposte, filepdf, errore](QWidget* modale) {
            auto* dialogo = qobject_cast<QFileDialog*>(modale);
            if (!dialogo)
                return;
            risposte->dialogo = true;
            if (errore) {
                quandomodale([risposte](QWidget* modale) {
                    if (auto* scatola = qobject_cast<QMessageBox*>(modale)) {
                        registra(risposte->errore, scatola);
                        scatola->buttons().front()->click();
                    }
                });
            }
            // Typed over the proposed name, as a user would: relative to the working folder.
            QWidget* campo = dialogo->focusWidget();
            if (filepdf.isEmpty()) {
                QTest::keyClick(campo, Qt::Key_Escape);
            } else {
                QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(campo, filepdf);
                QTest::keyClick(campo, Qt::Key_Return);
            }
        });
        scatola->buttons().front()->click();
    });
    return risposte;
}

// Answers every dialog of a print while it lives: the wait for the print server (cancelled
// when asked to), message boxes (recorded; a question whether to replace a file is answered
// yes), and the file dialog, given `filepdf`. Its timer is also the proof that the window's
// event loop runs.
class Rispondistampa : public QObject {
public:
    explicit Rispondistampa(const QString& filepdf, bool annulla = false) {
        tempo.start();
        connect(&controllo, &QTimer::timeout, this, [this, filepdf, annulla] {
            ++battiti;
            QWidget* modale = QApplication::activeModalWidget();
            if (auto* attesa = qobject_cast<QProgressDialog*>(modale)) {
                if (attesavista < 0)
                    attesavista = tempo.elapsed();
                if (annulla)
                    attesa->findChild<QPushButton*>()->click();
            } else if (auto* scatola = qobject_cast<QMessageBox*>(modale)) {
                if (QAbstractButton* si = scatola->button(QMessageBox::Yes)) {
                    si->click();
                    return;
                }
                messaggi << scatola->text();
                scatola->buttons().front()->click();
            } else if (auto* dialogo = qobject_cast<QFileDialog*>(modale);
                       dialogo && dialogo != risposto) {
                // Typed from a call of its own: the dialog's Return may ask whether to replace
                // the file, and this timer cannot fire again until its slot has returned.
                risposto = dialogo;
                ++dialoghi;
                QTimer::singleShot(0, dialogo, [dialogo, filepdf] {
                    QWidget* campo = dialogo->focusWidget();
                    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(campo, filepdf);
                    QTest::keyClick(campo, Qt::Key_Return);
                });
            }
        });
        controllo.start(10);
    }

    QStringList messaggi;
    int dialoghi = 0;
    int battiti = 0;
    qint64 attesavista = -1; // ms after the start when the wait showed

private:
    QTimer controllo;
    QElapsedTimer tempo;
    QPointer<QFileDialog> risposto;
};

// A print server that takes connections and never answers: a socket that listens and never
// accepts, as the kernel completes the connections by itself. It closes after `pazienza` at
// the latest, so a window that waits on it cannot hang the test for long.
class ServerMuto {
public:
    explicit ServerMuto(std::chrono::seconds pazienza) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in indirizzo{};
        indirizzo.sin_family = AF_INET;
        indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t lunghezza = sizeof indirizzo;
        auto* generico = reinterpret_cast<sockaddr*>(&indirizzo);
        if (::bind(fd, generico, lunghezza) != 0 || ::listen(fd, 16) != 0 ||
            ::getsockname(fd, generico, &lunghezza) != 0)
            qFatal("cannot listen on the loopback interface");
        porta = ntohs(indirizzo.sin_port);
        guardia = std::thread([this, pazienza] {
            std::unique_lock blocco(mutex);
            fine.wait_for(blocco, pazienza, [this] { return chiuso; });
            ::shutdown(fd, SHUT_RDWR);
            ::close(fd);
        });
    }
    ~ServerMuto() {
        {
            std::lock_guard blocco(mutex);
            chiuso = true;
        }
        fine.notify_one();
        guardia.join();
    }
    QByteArray indirizzo() const { return "127.0.0.1:" + QByteArray::number(porta); }

private:
    int fd = -1;
    int porta = 0;
    std::mutex mutex;
    std::condition_variable fine;
    bool chiuso = false;
    std::thread guardia;
};

} // namespace

class StampaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartellaDiLavoro> cartella;
    std::unique_ptr<Form1> form;

private Q_SLOTS:
    void initTestCase() { senzastampante(); }
    void init() { cartella = std::make_unique<CartellaDiLavoro>(); }
    void cleanup() {
        form.reset();
        cartella.reset();
    }

    void printIntoPdfLeavesTheScreenAsItWas_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<bool>("casellaaperta");
        QTest::addColumn<QString>("filepdf");
        QTest::addColumn<bool>("errore");
        QTest::newRow("box open, printed") << 1 << true << "pagina.pdf" << false;
        QTest::newRow("box hidden, printed") << 2 << false << "pagina.pdf" << false;
        QTest::newRow("file dialog cancelled") << 1 << true << "" << false;
        QTest::newRow("file cannot be written") << 1 << true << "manca/pagina.pdf" << true;
    }
    void printIntoPdfLeavesTheScreenAsItWas() {
        QFETCH(int, riga);
        QFETCH(bool, casellaaperta);
        QFETCH(QString, filepdf);
        QFETCH(bool, errore);

        // The Pesete row hidden: hidden rows are recoloured too but never printed.
        scrivipreferenze("Monetano:04\r\n");
        form = avviaform1();
        QVERIFY(form);

        QTest::mouseClick(form->etival(riga), Qt::LeftButton);
        // The row shows 1.000: the box's text is longer than the amount under it, so a box
        // printed over the row could not pass for the amount on the page.
        QTest::keyClicks(form->casella(),
                         riga == 1 ? QStringLiteral("0001000") : QStringLiteral("7"));
        if (!casellaaperta)
            QTest::keyClick(form->casella(), Qt::Key_Return);
        const Schermo prima = schermo(*form);

        auto risposte = rispondi(filepdf, errore);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);

        QVERIFY(risposte->stampante.visto);
        QCOMPARE(risposte->stampante.testo,
                 QStringLiteral("Nessuna stampante disponibile.\n"
                                "La pagina può essere salvata in un file PDF."));
        QCOMPARE(risposte->stampante.icona, QMessageBox::Warning);
        QVERIFY(risposte->dialogo);
        QCOMPARE(risposte->errore.visto, errore);
        if (errore) {
            // The file, then the system's reason.
            QStringList righe = risposte->errore.testo.split('\n');
            QCOMPARE(righe.size(), 3);
            QCOMPARE(righe[0], QStringLiteral("Impossibile salvare il file PDF:"));
            QCOMPARE(righe[1], cartella->percorso(filepdf));
            QVERIFY(!righe[2].isEmpty());
            QCOMPARE(risposte->errore.icona, QMessageBox::Critical);
        }

        confrontaschermo(schermo(*form), prima);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(form->casella()->isVisible(), casellaaperta);
        QCOMPARE(form->etinome(riga)->palette().color(QPalette::Window) == ciano, casellaaperta);

        bool stampata = !filepdf.isEmpty() && !errore;
        QCOMPARE(QDir(cartella->percorso({})).entryList(QDir::Files),
                 QStringList({QStringLiteral("cambiolo.ini")}) +
                     (stampata ? QStringList(filepdf) : QStringList()));
        if (stampata)
            controllapagina(*form, cartella->percorso(filepdf));
    }

    // A refused write anywhere in the PDF: the user is told why, an old file of that name is
    // left byte for byte, nothing half written stays beside it, and once the disk takes writes
    // again the same command saves the page.
    void failedPdfKeepsTheOldFile_data() {
        QTest::addColumn<bool>("discopieno");
        QTest::newRow("files may not grow") << false;
        QTest::newRow("full disk") << true;
    }
    void failedPdfKeepsTheOldFile() {
        QFETCH(bool, discopieno);
        const QString disco = qEnvironmentVariable("CAMBIOLO_DISCO_PIENO");
        if (discopieno && disco.isEmpty())
            QSKIP("needs a small file system of its own: tests/disco_pieno.sh runs this");
        const QString prima = QDir::currentPath();
        auto torna = qScopeGuard([prima] { QDir::setCurrent(prima); });
        if (discopieno)
            QVERIFY(QDir::setCurrent(disco));
        const QByteArray vecchio("%PDF-1.4 written by hand, not by the program\n");
        {
            QFile file(QStringLiteral("pagina.pdf"));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(vecchio) == vecchio.size());
        }
        auto pulisci = qScopeGuard([] { QFile::remove(QStringLiteral("pagina.pdf")); });
        const QStringList cartellaprima = QDir().entryList(QDir::Files | QDir::NoDotAndDotDot);

        form = avviaform1();
        QVERIFY(form);
        QTest::mouseClick(form->etival(1), Qt::LeftButton);
        QTest::keyClicks(form->casella(), QStringLiteral("1000"));
        const Schermo schermoprima = schermo(*form);

        std::unique_ptr<Guasto> guasto;
        if (discopieno)
            guasto = std::make_unique<DiscoPieno>();
        else
            guasto = std::make_unique<LimiteScrittura>();
        {
            Rispondistampa risposte(QStringLiteral("pagina.pdf"));
            QTest::keyClick(form->casella(), Qt::Key_P, Qt::ControlModifier);
            QCOMPARE(risposte.messaggi.size(), 2);
            QStringList righe = risposte.messaggi[1].split('\n');
            QCOMPARE(righe.size(), 3);
            QCOMPARE(righe[0], QStringLiteral("Impossibile salvare il file PDF:"));
            QCOMPARE(righe[1], QDir::current().absoluteFilePath(QStringLiteral("pagina.pdf")));
            QVERIFY(!righe[2].isEmpty());
        }
        guasto->togli();
        QFile file(QStringLiteral("pagina.pdf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), vecchio);
        file.close();
        QCOMPARE(QDir().entryList(QDir::Files | QDir::NoDotAndDotDot), cartellaprima);
        confrontaschermo(schermo(*form), schermoprima);

        // The menu's keys act in the active window only.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Rispondistampa risposte(QStringLiteral("pagina.pdf"));
        QTest::keyClick(form->casella(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(risposte.messaggi.size(), 1); // no printer, and nothing else
        controllapagina(*form, QDir::current().absoluteFilePath(QStringLiteral("pagina.pdf")));
    }

    // A print server that takes the connection and never answers: the window goes on painting,
    // a wait shows after about a second, and then either the user stops it or the page is
    // offered as a PDF file with the reason.
    void silentPrintServerDoesNotFreezeTheWindow_data() {
        QTest::addColumn<bool>("annulla");
        QTest::newRow("left to time out") << false;
        QTest::newRow("cancelled") << true;
    }
    void silentPrintServerDoesNotFreezeTheWindow() {
        QFETCH(bool, annulla);
        ServerMuto server(std::chrono::seconds(15));
        qputenv("CUPS_SERVER", server.indirizzo());
        auto ripristina = qScopeGuard([] { senzastampante(); });

        form = avviaform1();
        QVERIFY(form);
        QTest::mouseClick(form->etival(1), Qt::LeftButton);
        QTest::keyClicks(form->casella(), QStringLiteral("1000"));
        const Schermo prima = schermo(*form);

        Rispondistampa risposte(QStringLiteral("pagina.pdf"), annulla);
        QElapsedTimer tempo;
        tempo.start();
        QTest::keyClick(form->casella(), Qt::Key_P, Qt::ControlModifier);

        QVERIFY2(risposte.attesavista >= 0, "no wait was shown");
        QCOMPARE_GE(risposte.attesavista, 500);
        QCOMPARE_LT(risposte.attesavista, 3000);
        // The event loop ran all along: a tick every 10 ms, allowing for a slow machine.
        QCOMPARE_GT(risposte.battiti, 30);
        QCOMPARE_LT(tempo.elapsed(), 12000);
        confrontaschermo(schermo(*form), prima);
        if (annulla) {
            QCOMPARE(risposte.messaggi, QStringList());
            QCOMPARE(risposte.dialoghi, 0);
            QCOMPARE(QDir().entryList(QDir::Files), QStringList());
        } else {
            QCOMPARE(risposte.messaggi,
                     QStringList(QStringLiteral("Il server di stampa non ha risposto.\n"
                                                "La pagina può essere salvata in un file PDF.")));
            QCOMPARE(risposte.dialoghi, 1);
            controllapagina(*form, cartella->percorso(QStringLiteral("pagina.pdf")));
        }
    }
};

CAMBIOLO_TEST_MAIN(StampaTest)
#include "stampa_test.moc"
