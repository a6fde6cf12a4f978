// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace cambiolo {

// What the window system draws around a window's client area (caption and borders), in
// pixels: nothing until it has framed the window.
QSize cornice(const QWidget* finestra);

// Asks the window manager for the frame a window not shown yet will get, so that its very first
// frame can already have the right outer size; the answer comes while the program goes on.
// Only X11 window managers tell it before the window shows (_NET_REQUEST_FRAME_EXTENTS): false
// elsewhere, and without a window manager, where the frame is learnt once the window shows.
bool chiedicornice(QWidget* finestra);

// The frame the window manager announced after chiedicornice, waiting a little for its
// answer; no frame at all when none came.
QSize corniceprevista(QWidget* finestra);

} // namespace cambiolo
