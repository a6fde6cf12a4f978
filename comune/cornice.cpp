// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cornice.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace cambiolo {

namespace {

template <typename Risposta> using Libera = std::unique_ptr<Risposta, decltype(&std::free)>;

// The atoms of `nomi`, asked for together so that they cost one round trip.
template <size_t N>
std::array<xcb_atom_t, N> atomi(xcb_connection_t* connessione,
                                const std::array<const char*, N>& nomi) {
    std::array<xcb_intern_atom_cookie_t, N> richieste{};
    for (size_t i = 0; i < N; ++i)
        richieste[i] =
            xcb_intern_atom(connessione, 0, static_cast<uint16_t>(std::strlen(nomi[i])), nomi[i]);
    std::array<xcb_atom_t, N> risultato{};
    for (size_t i = 0; i < N; ++i) {
        Libera<xcb_intern_atom_reply_t> risposta(
            xcb_intern_atom_reply(connessione, richieste[i], nullptr), &std::free);
        risultato[i] = risposta ? risposta->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }
    return risultato;
}

// The 32-bit values of a window's property, empty when it has none.
std::vector<uint32_t> proprieta(xcb_connection_t* connessione, xcb_window_t finestra,
                                xcb_atom_t nome, xcb_atom_t tipo) {
    Libera<xcb_get_property_reply_t> risposta(
        xcb_get_property_reply(
            connessione, xcb_get_property(connessione, 0, finestra, nome, tipo, 0, 1024), nullptr),
        &std::free);
    if (!risposta || risposta->format != 32)
        return {};
    auto* valori = static_cast<const uint32_t*>(xcb_get_property_value(risposta.get()));
    return {valori, valori + xcb_get_property_value_length(risposta.get()) / 4};
}

} // namespace

QSize cornice(const QWidget* finestra) {
    // A hidden window's frame geometry is not a frame yet.
    if (!finestra->isVisible())
        return {0, 0};
    return finestra->frameGeometry().size() - finestra->geometry().size();
}

namespace {

xcb_connection_t* connessionex11() {
    // The offscreen platform answers as X11 too, without a connection of its own.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

DomandaCornice::DomandaCornice(const QWidget* finestra) : connessione(connessionex11()) {
    if (!connessione)
        return;
    xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(connessione)).data->root;
    auto [supportato, richiesta, estese, tipo, motif, classe] =
        atomi<6>(connessione, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS",
                               "_NET_WM_WINDOW_TYPE", "_MOTIF_WM_HINTS", "WM_CLASS"});
    // Without a window manager that says it answers, nobody would.
    auto supportati = proprieta(connessione, radice, supportato, XCB_ATOM_ATOM);
    if (std::find(supportati.begin(), supportati.end(), richiesta) == supportati.end())
        return;

    // The stand-in takes what the window manager decorates by: the window's type, its
    // decorations and its class (which per-program settings match).
    estensioni = estese;
    sostituta = xcb_generate_id(connessione);
    xcb_create_window(connessione, XCB_COPY_FROM_PARENT, sostituta, radice, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    auto id = static_cast<xcb_window_t>(finestra->winId());
    std::array<xcb_atom_t, 3> copiate{tipo, motif, classe};
    std::array<xcb_get_property_cookie_t, 3> richieste{};
    for (size_t i = 0; i < copiate.size(); ++i)
        richieste[i] =
            xcb_get_property(connessione, 0, id, copiate[i], XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    for (size_t i = 0; i < copiate.size(); ++i) {
        Libera<xcb_get_property_reply_t> valore(
            xcb_get_property_reply(connessione, richieste[i], nullptr), &std::free);
        if (valore && valore->type != XCB_ATOM_NONE)
            xcb_change_property(connessione, XCB_PROP_MODE_REPLACE, sostituta, copiate[i],
                                valore->type, valore->format,
                                static_cast<uint32_t>(xcb_get_property_value_length(valore.get())) *
                                    8 / valore->format,
                                xcb_get_property_value(valore.get()));
    }

    xcb_client_message_event_t messaggio{};
    messaggio.response_type = XCB_CLIENT_MESSAGE;
    messaggio.format = 32;
    messaggio.window = sostituta;
    messaggio.type = richiesta;
    xcb_send_event(connessione, 0, radice,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&messaggio));
    xcb_flush(connessione);
}

DomandaCornice::~DomandaCornice() {
    if (!sostituta)
        return;
    xcb_destroy_window(connessione, sostituta);
    xcb_flush(connessione);
}

QSize DomandaCornice::risposta() const {
    if (!sostituta)
        return {0, 0};
    // The window manager answers by setting the property, usually within a millisecond; a
    // slow one costs at most this wait, and the frame is then learnt when the window shows.
    // Each look is a round trip to the X server, so the pauses between them stay short.
    auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    do {
        // Left, right, top, bottom.
        auto bordi = proprieta(connessione, sostituta, estensioni, XCB_ATOM_CARDINAL);
        if (bordi.size() == 4)
            return QSize(static_cast<int>(bordi[0] + bordi[1]),
                         static_cast<int>(bordi[2] + bordi[3]));
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    } while (std::chrono::steady_clock::now() < fine);
    return {0, 0};
}

} // namespace cambiolo
