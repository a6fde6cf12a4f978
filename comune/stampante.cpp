// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stampante.h"

#include "messaggi.h"
#include "servercups.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <optional>

namespace cambiolo {

namespace {

const QString offertapdf = QStringLiteral("La pagina può essere salvata in un file PDF.");
const QMarginsF margini(15, 15, 15, 15);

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

// Why the page did not reach the default printer; nothing when it did.
std::optional<QString> stampasu(const QPrinterInfo& predefinita, const QString& documento,
                                const std::function<bool(QPagedPaintDevice&)>& disegna) {
    QPrinter stampante(predefinita, QPrinter::HighResolution);
    stampante.setDocName(documento);
    stampante.setPageMargins(margini, QPageLayout::Millimeter);
    const QString rifiuto =
        QStringLiteral("Impossibile stampare su %1.").arg(predefinita.printerName());
    if (!disegna(stampante) || stampante.printerState() == QPrinter::Error)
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
std::optional<QString> salvapdf(const QString& filepdf, const QString& documento,
                                const std::function<bool(QPagedPaintDevice&)>& disegna) {
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&memoria);
        pdf.setTitle(documento);
        pdf.setCreator(documento);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(margini, QPageLayout::Millimeter);
        if (!disegna(pdf))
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

bool Stampante::scegli(QWidget* parent) {
    switch (attendiserver(parent)) {
    case RispostaServer::Annullato:
        return false;
    case RispostaServer::NonRisponde:
        messaggio(parent, QStringLiteral("Il server di stampa non ha risposto.\n") + offertapdf,
                  QMessageBox::Warning);
        break;
    case RispostaServer::Pronto:
        predefinita = QPrinterInfo::defaultPrinter();
        if (predefinita.isNull())
            messaggio(parent, QStringLiteral("Nessuna stampante disponibile.\n") + offertapdf,
                      QMessageBox::Warning);
        break;
    }
    if (predefinita.isNull()) {
        filepdf = chiedifilepdf(parent);
        if (filepdf.isEmpty())
            return false;
    }
    return true;
}

bool Stampante::stampa(QWidget* parent, const QString& documento,
                       const std::function<bool(QPagedPaintDevice&)>& disegna) {
    if (filepdf.isEmpty()) {
        if (auto motivo = stampasu(predefinita, documento, disegna)) {
            messaggio(parent, *motivo, QMessageBox::Critical);
            return false;
        }
    } else if (auto motivo = salvapdf(filepdf, documento, disegna)) {
        messaggio(parent,
                  QStringLiteral("Impossibile salvare il file PDF:\n%1\n%2")
                      .arg(QDir::toNativeSeparators(filepdf), *motivo),
                  QMessageBox::Critical);
        return false;
    }
    return true;
}

} // namespace cambiolo
