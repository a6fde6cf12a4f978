// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

namespace cambiolo {

inline const QString titoloapplicazione = QStringLiteral("Cambiolo");

// A modal message with one O.K. button; returns when the user has answered it. The details,
// plain text, go under the text in a smaller type.
void messaggio(QWidget* parent, const QString& testo, QMessageBox::Icon icona,
               const QString& titolo = titoloapplicazione, const QString& dettagli = {});

} // namespace cambiolo
