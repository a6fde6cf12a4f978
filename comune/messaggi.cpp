// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "messaggi.h"

#include <QTextDocument>

namespace cambiolo {

void messaggio(QWidget* parent, const QString& testo, QMessageBox::Icon icona,
               const QString& titolo, const QString& dettagli) {
    QMessageBox scatola(icona, titolo, testo, QMessageBox::NoButton, parent);
    // The box guesses whether this text is markup; a line read from a file may look like it.
    if (!dettagli.isEmpty())
        scatola.setInformativeText(Qt::convertFromPlainText(dettagli));
    scatola.addButton(QStringLiteral("O.K."), QMessageBox::AcceptRole);
    scatola.exec();
}

} // namespace cambiolo
