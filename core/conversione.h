// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "importo.h"
#include "valute.h"

#include <array>
#include <string>
#include <string_view>

namespace cambiolo {

// The Euro value of the text typed in the input box for currency `monetasel`; the first
// comma stands for the decimal point.
double leggiinput(std::string_view testo, int monetasel);

// The value label texts of every currency, hidden ones included.
std::array<std::string, nmonete> importi(double valeuro, Formato formato);

} // namespace cambiolo
