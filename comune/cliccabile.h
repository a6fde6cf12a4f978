// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace cambiolo {

// Runs `azione` when `widget` (a label or a picture, which have no click of their own) is
// pressed with the left mouse button.
void suclick(QWidget* widget, std::function<void()> azione);

} // namespace cambiolo
