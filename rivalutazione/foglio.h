// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <string>
#include <utility>
#include <vector>

class QPainter;
class QWidget;

namespace cambiolo {

// The printed sheet, one page: a title, the calculation sheet as a table of labels and values,
// and the chart below it in the space left.
void disegnafoglio(QPainter& pittore, const QRect& pagina,
                   const std::vector<std::pair<std::string, std::string>>& righe, QWidget* grafico);

} // namespace cambiolo
