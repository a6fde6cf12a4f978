// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stampante.h"

#include "messaggi.h"

#include <QDir>
#include <QFileDialog>
#include <QPrinter>
#include <cups/cups.h>
#include <dlfcn.h>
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

Stampante::Stampante() = default;
Stampante::~Stampante() = default;

bool Stampante::scegli(QWidget* parent, const QString& documento) {
    predefinita = QPrinterInfo::defaultPrinter();
    if (predefinita.isNull()) {
        messaggio(parent,
                  QStringLiteral("Nessuna stampante disponibile.\n"
                                 "La pagina può essere salvata in un file PDF."),
                  QMessageBox::Warning);
        filepdf = chiedifilepdf(parent);
        if (filepdf.isEmpty())
            return false;
        stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        stampante->setOutputFormat(QPrinter::PdfFormat);
        stampante->setOutputFileName(filepdf);
    } else {
        stampante = std::make_unique<QPrinter>(predefinita, QPrinter::HighResolution);
    }
    stampante->setDocName(documento);
    stampante->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    return true;
}

bool Stampante::concludi(QWidget* parent, bool riuscita) {
    // Qt hands the page to CUPS without looking at the answer; the answer is still this
    // thread's last CUPS status.
    QString motivo;
    if (riuscita && filepdf.isEmpty()) {
        if (auto rifiuto = rifiutocups()) {
            riuscita = false;
            motivo = *rifiuto;
        }
    }
    if (riuscita)
        return true;
    if (filepdf.isEmpty()) {
        messaggio(parent,
                  QStringLiteral("Impossibile stampare su %1.").arg(predefinita.printerName()) +
                      (motivo.isEmpty() ? QString() : QStringLiteral("\n") + motivo),
                  QMessageBox::Critical);
    } else {
        messaggio(parent,
                  QStringLiteral("Impossibile salvare il file PDF:\n%1")
                      .arg(QDir::toNativeSeparators(filepdf)),
                  QMessageBox::Critical);
    }
    return false;
}

} // namespace cambiolo
