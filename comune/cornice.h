// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace cambiolo {

// What the window system draws around a window's client area (caption and borders), in
// pixels: nothing until it has framed the window.
QSize cornice(const QWidget* finestra);

// The frame a window not shown yet will get, asked of the window manager beforehand, so that
// its very first frame can already have the right outer size. Only X11 window managers tell it
// before the window shows (_NET_REQUEST_FRAME_EXTENTS); elsewhere, and without a window
// manager, the answer is no frame at all and the frame is learnt once the window shows.
QSize corniceprevista(QWidget* finestra);

} // namespace cambiolo
