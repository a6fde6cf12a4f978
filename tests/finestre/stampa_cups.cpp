// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through a real print server; run by tests/stampa_cups.sh, which starts CUPS with a
// PDF queue as the default printer and names the queue's output folder in CAMBIOLO_PDF_OUT.
#include "form1.h"
#include "pagina.h"
#include "supporto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace cambiolo;

namespace {

// The newest PDF in `cartella` written after `dopo`, once its size has stopped changing.
QString nuovopdf(const QString& cartella, const QDateTime& dopo) {
    QFileInfoList file =
        QDir(cartella).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    if (file.isEmpty() || file.front().lastModified() < dopo)
        return {};
    qint64 dimensione = file.front().size();
    QTest::qWait(500);
    QFileInfo ora(file.front().filePath());
    return dimensione > 0 && ora.size() == dimensione ? ora.filePath() : QString();
}

} // namespace

class StampaCupsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartellaDiLavoro> cartella;
    std::unique_ptr<Form1> form;

    // False when there is no printer or the converter did not start or become active.
    [[nodiscard]] bool avvia() {
        if (QPrinterInfo::defaultPrinter().isNull()) {
            qWarning("no default printer");
            return false;
        }
        form = avviaform1();
        if (!form)
            return false;
        QTest::mouseClick(form->etival(1), Qt::LeftButton);
        // Longer than the 1.000 the row shows, so a printed box would show on the page.
        QTest::keyClicks(form->casella(), QStringLiteral("0001000"));
        return true;
    }

private Q_SLOTS:
    void init() { cartella = std::make_unique<CartellaDiLavoro>(); }
    void cleanup() {
        form.reset();
        cartella.reset();
    }

    void ctrlPPutsALightPageOnTheDefaultPrinter() {
        QString uscita = qEnvironmentVariable("CAMBIOLO_PDF_OUT");
        QVERIFY2(!uscita.isEmpty(), "CAMBIOLO_PDF_OUT names the PDF printer's output folder");
        QVERIFY(avvia());
        const Schermo prima = schermo(*form);
        // Whole seconds: the file system may keep no finer time.
        QDateTime inizio = QDateTime::currentDateTime().addSecs(-1);

        // No message is expected: a watch that lives only as long as the key press answers one
        // if it comes, so the test fails instead of waiting for ever.
        QString messaggio;
        QTimer guardia;
        connect(&guardia, &QTimer::timeout, this, [&messaggio] {
            if (auto* scatola = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messaggio = scatola->text();
                scatola->buttons().front()->click();
            }
        });
        guardia.start(10);
        QTest::keyClick(form->casella(), Qt::Key_P, Qt::ControlModifier);
        guardia.stop();
        QVERIFY2(messaggio.isEmpty(), qPrintable(messaggio));
        confrontaschermo(schermo(*form), prima);
        if (QTest::currentTestFailed())
            return;

        QString filepdf;
        QTRY_VERIFY_WITH_TIMEOUT(!(filepdf = nuovopdf(uscita, inizio)).isEmpty(), 90000);
        controllapagina(*form, filepdf);
        // Kept for a look when the page is wrong.
        if (!QTest::currentTestFailed())
            QFile::remove(filepdf);
    }

    void refusedJobIsReported() {
        QVERIFY(avvia());
        const Schermo prima = schermo(*form);
        auto messaggio = rispondiamessaggio();
        QTest::keyClick(form->casella(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(messaggio->visto);
        QCOMPARE(messaggio->icona, QMessageBox::Critical);
        QVERIFY2(messaggio->testo.startsWith("Impossibile stampare su " +
                                             QPrinterInfo::defaultPrinter().printerName()),
                 qPrintable(messaggio->testo));
        confrontaschermo(schermo(*form), prima);
    }
};

CAMBIOLO_TEST_MAIN(StampaCupsTest)
#include "stampa_cups.moc"
