// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "messaggi.h"

namespace cambiolo {

void messaggio(QWidget* parent, const QString& testo, QMessageBox::Icon icona,
               const QString& titolo) {
    QMessageBox scatola(icona, titolo, testo, QMessageBox::NoButton, parent);
    scatola.addButton(QStringLiteral("O.K."), QMessageBox::AcceptRole);
    scatola.exec();
}

} // namespace cambiolo
