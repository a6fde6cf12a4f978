// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "importo.h"

#include <string>

// Amount texts written straight onto the end of a buffer, for files of a million lines: the
// same digits as testoimporto, without its allocations.
namespace cambiolo {

// x as testoimporto writes it, without the trailing blank; without the thousands dots when
// `punti` is false ("1936,27").
void appendiimporto(std::string& fuori, double x, Formato formato, bool punti);

// x for other programs: a decimal point, the fewest digits that read back as the same
// double ("0.5164568990792401", "1936270"), exponent form only for very large or very
// small magnitudes ("1e+21"). x must be finite.
void appendinumero(std::string& fuori, double x);

} // namespace cambiolo
