// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cercavaluta.h"

#include <optional>
#include <string_view>

namespace cambiolo {

// An amount read from a pasted text, and the currencies its mark names (empty without one).
struct Incollato {
    double valore;
    Monete valuta;
};

// An amount as printed on an Italian invoice or statement ("L. 1.250.000", "1.234,50 FF",
// "€ 12,5"): thousands dots in groups of three, a decimal comma, an optional sign, blanks
// and one currency mark before or after it. Nothing when the text is anything else, so a
// pasted text is either read whole or refused, never read in part. UTF-8.
std::optional<Incollato> leggiimporto(std::string_view testo);

// The same, the mark read and forgotten.
std::optional<double> leggiincollato(std::string_view testo);

} // namespace cambiolo
