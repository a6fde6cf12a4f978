// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <cstdint>

class QWidget;
struct xcb_connection_t;

namespace cambiolo {

// What the window system draws around a window's client area (caption and borders), in
// pixels: nothing until it has framed the window.
QSize cornice(const QWidget* finestra);

// Asks the window manager which frame a window not shown yet will get, so that its very first
// frame can already have the right outer size; the answer comes while the program goes on.
// Only X11 window managers tell it before the window shows (_NET_REQUEST_FRAME_EXTENTS); on
// Wayland and without a window manager no frame is announced, and it is learnt once the window
// shows. The question is asked about a stand-in window with the same type and decorations:
// openbox answers it by pretending to manage the window, and tells the window where it would
// place it, a position Qt would then take for the real window's own.
class DomandaCornice {
public:
    explicit DomandaCornice(const QWidget* finestra);
    ~DomandaCornice();
    DomandaCornice(const DomandaCornice&) = delete;
    DomandaCornice& operator=(const DomandaCornice&) = delete;

    // The frame announced, waiting a little for the answer; no frame at all when none came.
    QSize risposta() const;

private:
    xcb_connection_t* connessione = nullptr;
    uint32_t sostituta = 0;
    uint32_t estensioni = 0;
};

} // namespace cambiolo
