// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "preferenze.h"

#include <QLoggingCategory>
#include <QString>
#include <filesystem>
#include <system_error>

// The preferences file's failures in Italian, for the windows and the command line alike: Qt
// Core only, no widgets.
namespace cambiolo {

// One line on stderr for each failure to read or save the preferences, with the details a
// message box leaves out. QT_LOGGING_RULES="cambiolo.preferenze=false" silences it.
Q_DECLARE_LOGGING_CATEGORY(logpreferenze)

// The system's reason for an error, in Italian: the C library's own words where an Italian
// locale is installed, else ours for the common errors, else the C library's in the user's
// language.
QString ragionesistema(std::error_code errore);

// Which file (as an absolute path), which line when one is at fault, and why, one to a line.
QString spiegazione(const ErrorePreferenze& errore, const std::filesystem::path& file);

// The same on one line through `logpreferenze`, after what was being done ("lettura",
// "salvataggio"), with the system's error number.
void registra(const QString& azione, const ErrorePreferenze& errore,
              const std::filesystem::path& file);

} // namespace cambiolo
