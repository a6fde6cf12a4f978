// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"
#include "pagina.h"
#include "supporto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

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
            QCOMPARE(risposte->errore.testo,
                     "Impossibile salvare il file PDF:\n" + cartella->percorso(filepdf));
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
};

CAMBIOLO_TEST_MAIN(StampaTest)
#include "stampa_test.moc"
