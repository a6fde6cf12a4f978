// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print command: the converter recorded in light colours, its screen colours back as soon
// as the recording is made, then the page drawn on the default printer or, with no printer or
// no answer from the print server, into a PDF file.
#include "colori.h"
#include "form1.h"
#include "geometria.h"
#include "messaggi.h"
#include "servercups.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <optional>

namespace cambiolo {

namespace {

const QString offertapdf = QStringLiteral("La pagina può essere salvata in un file PDF.");

QString chiedifilepdf(QWidget* parent) {
    QFileDialog dialogo(parent, QStringLiteral("Salva la pagina come PDF"),
                        QDir::current().filePath(QStringLiteral("cambiolo.pdf")),
                        QStringLiteral("Documenti PDF (*.pdf)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

// The page, the same for the printer and for a PDF file: the window's client area with its
// controls, as large as the printable area allows, keeping its proportions.
bool disegnapagina(const QPicture& immagine, QSize finestra, QPagedPaintDevice& pagina) {
    QPainter pittore;
    if (!pittore.begin(&pagina))
        return false;
    Rettangolo posto =
        adattapagina(finestra.width(), finestra.height(), pagina.width(), pagina.height());
    pittore.translate(posto.left, posto.top);
    // Playing a picture scales it by the device's resolution over the picture's own.
    pittore.scale(posto.width / finestra.width() * immagine.logicalDpiX() / pagina.logicalDpiX(),
                  posto.height / finestra.height() * immagine.logicalDpiY() / pagina.logicalDpiY());
    pittore.drawPicture(0, 0, immagine);
    return pittore.end();
}

// Why the page did not reach the default printer; nothing when it did.
std::optional<QString> stampasu(const QPrinterInfo& predefinita, const QPicture& immagine,
                                QSize finestra) {
    QPrinter stampante(predefinita, QPrinter::HighResolution);
    stampante.setDocName(titoloapplicazione);
    stampante.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    const QString rifiuto =
        QStringLiteral("Impossibile stampare su %1.").arg(predefinita.printerName());
    if (!disegnapagina(immagine, finestra, stampante) ||
        stampante.printerState() == QPrinter::Error)
        return rifiuto;
    // Qt hands the page to CUPS without looking at the answer; the answer is still this
    // thread's last CUPS status.
    if (auto motivo = rifiutocups())
        return rifiuto + QStringLiteral("\n") + *motivo;
    return std::nullopt;
}

// Why the PDF file could not be saved; nothing when all of it is on disk. Qt's PDF writer
// ignores write errors, so it writes into memory; the file is written beside the old one under
// a temporary name, each write and the closing checked, and renamed over it only at the end,
// so a full disk leaves an old file of that name as it was.
std::optional<QString> salvapdf(const QString& filepdf, const QPicture& immagine, QSize finestra) {
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&memoria);
        pdf.setTitle(titoloapplicazione);
        pdf.setCreator(titoloapplicazione);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        if (!disegnapagina(immagine, finestra, pdf))
            return QStringLiteral("la pagina non può essere disegnata");
    }
    // Unbuffered: a write refused while flushing QSaveFile's buffer does not stop its commit
    // (Qt 6.4 renamed an empty file over the old one under a write limit), one refused here does.
    QSaveFile file(filepdf);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(memoria.data()) != memoria.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace

QPicture Form1::immaginechiara() {
    // Taken before the box hides: hiding it takes the keyboard from it.
    const bool fuoco = focusWidget() == text;
    const bool riaprire = text->isVisible();
    const QColor salvato = centralWidget()->palette().color(QPalette::Window);
    // The screen colours come back however this ends, an exception included; armed before
    // the first change, so none can be left behind.
    auto ripristina = qScopeGuard([this, salvato, riaprire, fuoco] {
        for (int i = 0; i < nmonete; ++i) {
            coloraconfaccia(etival(i));
            coloraconfaccia(etinome(i));
        }
        if (riaprire) {
            text->show();
            evidenzia(monetasel, true);
            // The user goes on typing where they were.
            if (fuoco)
                text->setFocus();
        }
        coloraconfaccia(frame1);
        colora(centralWidget(), salvato);
    });

    text->hide();
    colora(frame1, bianco);
    for (int i = 0; i < nmonete; ++i) {
        colora(etival(i), bianco);
        colora(etinome(i), bianco);
    }
    coloraconfaccia(centralWidget());

    // Recorded rather than grabbed: the labels' text reaches the page as text, not as pixels.
    QPicture immagine;
    centralWidget()->render(&immagine);
    return immagine;
}

void Form1::stampa() {
    // Where the page goes is settled first, so no question is asked over a recoloured window.
    QPrinterInfo predefinita;
    switch (attendiserver(this)) {
    case RispostaServer::Annullato:
        return;
    case RispostaServer::NonRisponde:
        messaggio(this, QStringLiteral("Il server di stampa non ha risposto.\n") + offertapdf,
                  QMessageBox::Warning);
        break;
    case RispostaServer::Pronto:
        predefinita = QPrinterInfo::defaultPrinter();
        if (predefinita.isNull())
            messaggio(this, QStringLiteral("Nessuna stampante disponibile.\n") + offertapdf,
                      QMessageBox::Warning);
        break;
    }
    QString filepdf;
    if (predefinita.isNull()) {
        filepdf = chiedifilepdf(this);
        if (filepdf.isEmpty())
            return;
    }

    const QPicture immagine = immaginechiara();
    const QSize finestra = centralWidget()->size();
    if (filepdf.isEmpty()) {
        if (auto motivo = stampasu(predefinita, immagine, finestra))
            messaggio(this, *motivo, QMessageBox::Critical);
    } else if (auto motivo = salvapdf(filepdf, immagine, finestra)) {
        messaggio(this,
                  QStringLiteral("Impossibile salvare il file PDF:\n%1\n%2")
                      .arg(QDir::toNativeSeparators(filepdf), *motivo),
                  QMessageBox::Critical);
    }
}

} // namespace cambiolo
