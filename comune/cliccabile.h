// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace cambiolo {

// Runs `azione` when `widget` (a label or a picture, which have no click of their own) is
// pressed with the left mouse button, or pressed through a screen reader.
void suclick(QWidget* widget, std::function<void()> azione);

} // namespace cambiolo
