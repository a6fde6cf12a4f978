// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print command: the converter repainted in light colours, recorded as vectors and drawn
// on the default printer's page (or, with no printer, into a PDF file), then its screen colours
// back exactly as they were.
#include "colori.h"
#include "form1.h"
#include "geometria.h"
#include "messaggi.h"

#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>
#include <dlfcn.h>
#include <memory>
#include <optional>

namespace cambiolo {

namespace {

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
bool stampapagina(QWidget* finestra, QPrinter& stampante) {
    // Recorded rather than grabbed: the labels' text reaches the page as text, not as pixels.
    QPicture immagine;
    finestra->render(&immagine);
    QPainter pittore;
    if (!pittore.begin(&stampante))
        return false;
    Rettangolo posto =
        adattapagina(finestra->width(), finestra->height(), stampante.width(), stampante.height());
    pittore.translate(posto.left, posto.top);
    // Playing a picture scales it by the printer's resolution over the picture's own.
    pittore.scale(
        posto.width / finestra->width() * immagine.logicalDpiX() / stampante.logicalDpiX(),
        posto.height / finestra->height() * immagine.logicalDpiY() / stampante.logicalDpiY());
    pittore.drawPicture(0, 0, immagine);
    return pittore.end() && stampante.printerState() != QPrinter::Error;
}

// Why the print server refused this thread's last request; nothing when it took it. Read from
// the CUPS library Qt's print plugin has loaded: linked into the program, the library and the
// TLS and Kerberos libraries it needs would load at every start, only to be read here.
std::optional<QString> rifiutocups() {
    void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!cups)
        return std::nullopt; // Qt printed without CUPS: there is no answer to read
    auto errore = reinterpret_cast<decltype(&cupsLastError)>(dlsym(cups, "cupsLastError"));
    auto testo =
        reinterpret_cast<decltype(&cupsLastErrorString)>(dlsym(cups, "cupsLastErrorString"));
    std::optional<QString> motivo;
    if (errore && testo && errore() >= IPP_STATUS_REDIRECTION_OTHER_SITE)
        motivo = QString::fromUtf8(testo());
    dlclose(cups);
    return motivo;
}

} // namespace

void Form1::stampa() {
    // Taken before any dialog: while one is open the converter has no focus of its own.
    const bool fuoco = focusWidget() == text;
    // Where the page goes is settled first, so no question is asked over a recoloured window.
    QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    std::unique_ptr<QPrinter> stampante;
    QString filepdf;
    if (predefinita.isNull()) {
        messaggio(this,
                  QStringLiteral("Nessuna stampante disponibile.\n"
                                 "La pagina può essere salvata in un file PDF."),
                  QMessageBox::Warning);
        filepdf = chiedifilepdf(this);
        if (filepdf.isEmpty())
            return;
        stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        stampante->setOutputFormat(QPrinter::PdfFormat);
        stampante->setOutputFileName(filepdf);
    } else {
        stampante = std::make_unique<QPrinter>(predefinita, QPrinter::HighResolution);
    }
    stampante->setDocName(QStringLiteral("Cambiolo"));
    stampante->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);

    riprendi = false;
    if (text->isVisible()) {
        text->hide();
        riprendi = true;
    }
    colora(frame1, bianco);
    for (int i = 0; i < nmonete; ++i) {
        colora(etival(i), bianco);
        colora(etinome(i), bianco);
    }
    const QColor salvato = centralWidget()->palette().color(QPalette::Window);
    coloraconfaccia(centralWidget());

    bool riuscita = stampapagina(centralWidget(), *stampante);
    // Qt hands the page to CUPS without looking at the answer; the answer is still this
    // thread's last CUPS status.
    QString motivo;
    if (riuscita && filepdf.isEmpty()) {
        if (auto rifiuto = rifiutocups()) {
            riuscita = false;
            motivo = *rifiuto;
        }
    }

    for (int i = 0; i < nmonete; ++i) {
        coloraconfaccia(etival(i));
        coloraconfaccia(etinome(i));
    }
    if (riprendi) {
        text->show();
        evidenzia(monetasel, true);
        riprendi = false;
        // Hiding the box took the keyboard from it; the user goes on typing where they were.
        if (fuoco)
            text->setFocus();
    }
    coloraconfaccia(frame1);
    colora(centralWidget(), salvato);

    if (riuscita)
        return;
    if (filepdf.isEmpty()) {
        messaggio(this,
                  QStringLiteral("Impossibile stampare su %1.").arg(predefinita.printerName()) +
                      (motivo.isEmpty() ? QString() : QStringLiteral("\n") + motivo),
                  QMessageBox::Critical);
    } else {
        messaggio(this,
                  QStringLiteral("Impossibile salvare il file PDF:\n%1")
                      .arg(QDir::toNativeSeparators(filepdf)),
                  QMessageBox::Critical);
    }
}

} // namespace cambiolo
