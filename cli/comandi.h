// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The commands, each given its own arguments (its name first) and returning the exit code.
// Output goes to standard output in UTF-8 and never depends on the locale; messages go to
// standard error.
namespace cambiolo {

int converti(const QStringList& argomenti);
int lettere(const QStringList& argomenti);
int rivaluta(const QStringList& argomenti);

} // namespace cambiolo
