// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The revaluation command: the window opens with the converter's amount when the input row is
// the lire or the euro one; from another row it opens empty and says why that currency is not
// revalued. The window lives in a module loaded here at its first use.
#include "form1.h"
#include "importo.h"
#include "messaggi.h"
#include "modulo.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLineEdit>
#include <dlfcn.h>

namespace cambiolo {

namespace {

// The window's entry: already in the process when linked in (as in the tests), else from the
// module beside the executable (a build tree) or in the library folder (installed). Nothing,
// with the loader's reason, when there is none.
Apririvalutazione caricarivalutazione(QString& motivo) {
    if (void* entrata = dlsym(RTLD_DEFAULT, entratarivalutazione))
        return reinterpret_cast<Apririvalutazione>(entrata);
    const QString programma = QCoreApplication::applicationDirPath();
    for (const QString& cartella :
         {programma, programma + QStringLiteral("/") + QStringLiteral(CAMBIOLO_MODULI)}) {
        QLibrary modulo(cartella + QStringLiteral("/") + QLatin1String(nomemodulorivalutazione));
        if (auto entrata =
                reinterpret_cast<Apririvalutazione>(modulo.resolve(entratarivalutazione)))
            return entrata;
        motivo = modulo.errorString();
    }
    return nullptr;
}

} // namespace

void Form1::rivaluta() {
    static QString motivo;
    static const Apririvalutazione apri = caricarivalutazione(motivo);
    if (!apri) {
        messaggio(this, QStringLiteral("Impossibile aprire la rivalutazione:\n") + motivo,
                  QMessageBox::Critical);
        return;
    }
    // The box is shown exactly while a currency is the input one.
    const bool scelta = text->isVisible();
    std::optional<double> importo;
    if (scelta)
        importo = convertinumero(text->text().toStdString());
    apri(importo ? &*importo : nullptr, scelta ? monetasel : 1, this);
    if (scelta) {
        activateWindow();
        text->setFocus();
    }
}

} // namespace cambiolo
