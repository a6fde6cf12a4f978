// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace cambiolo {

// A double rounded to 15 significant digits, as plain ASCII digits: the readout and the number
// texts keep no more than a double holds for certain. Written with std::to_chars, so the
// system locale's decimal point (U+066B in ps_AF, several bytes) never gets in.
struct Cifre {
    bool negativo = false;
    std::string cifre; // "193627" for 1936.27: no point, no trailing zeros, at least one digit
    int esponente = 0; // the power of ten of the first digit: 3 for 1936.27
};

// x must be finite and not zero.
Cifre cifresignificative(double x);

} // namespace cambiolo
