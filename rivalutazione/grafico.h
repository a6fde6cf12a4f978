// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rivalutazione.h"

#include <cstdint>
#include <utility>
#include <vector>

class QChart;

namespace cambiolo {

// Draws what the amount is worth, in euro, from the start to the end: time in years (a month
// is a twelfth of one), the axes' texts written by the program's own amount code, the Italian
// way, on every machine. No points clear the chart.
void disegnaandamento(QChart* grafico, const std::vector<std::pair<int, std::int64_t>>& punti,
                      Metodo metodo);

} // namespace cambiolo
