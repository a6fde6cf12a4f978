// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "importo.h"

#include <string>

namespace cambiolo {

// How the amount in currency `a` was reached from `importo` in currency `da`, figure by
// figure, the result written as the row writes it. From the euro it is one product, towards
// the euro one division; between two other currencies it goes through the euro, as the EC
// regulation 1103/97 requires (no inverse rates), the euro amount shown with at least six
// decimals:
//   "1.000.000 ITL ÷ 1936,27 = 516,456899 EUR; 516,456899 EUR × 1,95583 = 1.010,1 DEM"
// When the euro amount rounded to three decimals, which the regulation allows, would show a
// different result, a note says which.
std::string dettaglio(double importo, int da, int a, Formato formato);

} // namespace cambiolo
