// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke seen from outside the process: the X server is asked (XTest) to press a key, and
// the clock stops when the server reports the program's window drawn again (XDamage). Two
// programs run side by side on the same server, in blocks of keys taken in turn, alternating
// which goes first, so both meet the same machine.
// Usage: bench_tasto ROUNDS PROGRAM NAME X Y PROGRAM NAME X Y
//   NAME: the start of the window's title; X Y: a point of the window to click before typing
//   (where the input box opens), or -1 -1 for none.
// Prints, per program, its name and the median and quartiles in milliseconds.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

namespace {

using orologio = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int tastiperblocco = 10;
constexpr int scartati = 2;            // the first keys of a block meet a window just refocused
constexpr auto dopotasto = 15ms;       // the rest of a repaint, flushed after its first part
constexpr auto assestamento = 150ms;   // after mapping, focusing or clicking
constexpr auto attesamassima = 2000ms; // a key with no repaint at all is a failure
constexpr uint32_t keysym5 = 0x35;     // XK_5
constexpr uint32_t keysymindietro = 0xff08; // XK_BackSpace

struct Programma {
    Programma(const char* percorso, const char* nome, int x, int y)
        : percorso(percorso), nome(nome), x(x), y(y) {}

    const char* percorso;
    const char* nome;
    int x, y;
    pid_t pid = -1;
    xcb_window_t finestra = XCB_NONE;
    xcb_damage_damage_t danno = XCB_NONE;
    std::vector<double> tempi; // ms
};

xcb_connection_t* c = nullptr;
xcb_window_t radice = XCB_NONE;
uint8_t eventodanno = 0;

[[noreturn]] void fallisci(const char* motivo) {
    std::fprintf(stderr, "bench_tasto: %s\n", motivo);
    std::exit(1);
}

bool nomecomincia(xcb_window_t finestra, const char* nome) {
    auto cookie =
        xcb_get_property(c, 0, finestra, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> risposta(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!risposta)
        return false;
    auto lunghezza = static_cast<size_t>(xcb_get_property_value_length(risposta.get()));
    return lunghezza >= std::strlen(nome) &&
           std::memcmp(xcb_get_property_value(risposta.get()), nome, std::strlen(nome)) == 0;
}

// Waits for the next event, or gives nothing once `fino` has passed.
std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> prossimo(orologio::time_point fino) {
    for (;;) {
        if (auto* e = xcb_poll_for_event(c))
            return {e, &std::free};
        if (xcb_connection_has_error(c))
            fallisci("the X connection broke");
        auto resto = std::chrono::duration_cast<std::chrono::milliseconds>(fino - orologio::now());
        if (resto.count() <= 0)
            return {nullptr, &std::free};
        pollfd attesa{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&attesa, 1, static_cast<int>(resto.count()) + 1);
    }
}

// Drops every event that has come in, and clears the damage recorded so far.
void svuota(const std::vector<Programma>& programmi) {
    for (const Programma& p : programmi)
        xcb_damage_subtract(c, p.danno, XCB_NONE, XCB_NONE);
    // A round trip: whatever the server sent before it has arrived.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    while (auto* e = xcb_poll_for_event(c))
        std::free(e);
}

void avvia(Programma& p) {
    p.pid = fork();
    if (p.pid == 0) {
        execl(p.percorso, p.percorso, static_cast<char*>(nullptr));
        _exit(127);
    }
    auto fino = orologio::now() + 20s;
    while (p.finestra == XCB_NONE) {
        auto e = prossimo(fino);
        if (!e)
            fallisci("a program's window was never mapped");
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            auto* mappa = reinterpret_cast<xcb_map_notify_event_t*>(e.get());
            if (nomecomincia(mappa->window, p.nome))
                p.finestra = mappa->window;
        }
    }
    p.danno = xcb_generate_id(c);
    xcb_damage_create(c, p.danno, p.finestra, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
}

void sposta(const Programma& p, int x, int y) {
    const uint32_t posto[] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y)};
    xcb_configure_window(c, p.finestra, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, posto);
}

void metti_fuoco(const Programma& p) {
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, p.finestra, XCB_CURRENT_TIME);
    xcb_flush(c);
    std::this_thread::sleep_for(assestamento);
}

void clicca(const Programma& p) {
    if (p.x < 0)
        return;
    auto cookie = xcb_translate_coordinates(c, p.finestra, radice, static_cast<int16_t>(p.x),
                                            static_cast<int16_t>(p.y));
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> punto(
        xcb_translate_coordinates_reply(c, cookie, nullptr), &std::free);
    if (!punto)
        fallisci("the window's place is unknown");
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, radice, punto->dst_x,
                        punto->dst_y, 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
    std::this_thread::sleep_for(assestamento);
}

xcb_keycode_t codice(uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    int quanti = setup->max_keycode - setup->min_keycode + 1;
    auto cookie = xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(quanti));
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mappa(
        xcb_get_keyboard_mapping_reply(c, cookie, nullptr), &std::free);
    if (!mappa)
        fallisci("no keyboard mapping");
    const xcb_keysym_t* simboli = xcb_get_keyboard_mapping_keysyms(mappa.get());
    for (int k = 0; k < quanti; ++k)
        if (simboli[k * mappa->keysyms_per_keycode] == keysym)
            return static_cast<xcb_keycode_t>(setup->min_keycode + k);
    fallisci("a key is missing from the keyboard mapping");
}

void premi(xcb_keycode_t tasto, uint8_t tipo) {
    xcb_test_fake_input(c, tipo, tasto, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

// One key: the time from the press being sent to the window's first damage, in ms.
std::optional<double> misura(const Programma& p, xcb_keycode_t tasto) {
    auto inizio = orologio::now();
    premi(tasto, XCB_KEY_PRESS);
    std::optional<double> tempo;
    auto fino = inizio + attesamassima;
    while (!tempo) {
        auto e = prossimo(fino);
        if (!e)
            break;
        if (e->response_type == eventodanno + XCB_DAMAGE_NOTIFY &&
            reinterpret_cast<xcb_damage_notify_event_t*>(e.get())->damage == p.danno)
            tempo = std::chrono::duration<double, std::milli>(orologio::now() - inizio).count();
    }
    premi(tasto, XCB_KEY_RELEASE);
    std::this_thread::sleep_for(dopotasto);
    return tempo;
}

void blocco(Programma& p, const std::vector<Programma>& tutti, xcb_keycode_t cinque,
            xcb_keycode_t indietro) {
    metti_fuoco(p);
    for (int k = 0; k < tastiperblocco; ++k) {
        svuota(tutti);
        auto tempo = misura(p, k % 2 == 0 ? cinque : indietro);
        if (!tempo)
            fallisci("a key brought no repaint");
        if (k >= scartati)
            p.tempi.push_back(*tempo);
    }
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 10) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM NAME X Y PROGRAM NAME X Y\n", argv[0]);
        return 2;
    }
    int giri = std::atoi(argv[1]);
    std::vector<Programma> programmi = {
        Programma(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5])),
        Programma(argv[6], argv[7], std::atoi(argv[8]), std::atoi(argv[9])),
    };

    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        fallisci("no X server on DISPLAY");
    radice = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c, &xcb_test_id);
    if (!damage || !damage->present || !xtest || !xtest->present)
        fallisci("the X server lacks DAMAGE or XTEST");
    eventodanno = damage->first_event;
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const uint32_t maschera = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, radice, XCB_CW_EVENT_MASK, &maschera);
    xcb_flush(c);

    xcb_keycode_t cinque = codice(keysym5);
    xcb_keycode_t indietro = codice(keysymindietro);
    xcb_keycode_t uno = codice(0x31);
    xcb_keycode_t zero = codice(0x30);

    // Side by side, so neither covers the other's repaint.
    int x = 0;
    for (Programma& p : programmi) {
        avvia(p);
        sposta(p, x, 0);
        x += 640;
    }
    xcb_flush(c);
    std::this_thread::sleep_for(assestamento);
    // The input box opened and an amount typed, so that each key measured changes the text:
    // 1000 and 10005 in turn.
    for (Programma& p : programmi) {
        metti_fuoco(p);
        clicca(p);
        for (xcb_keycode_t tasto : {uno, zero, zero, zero}) {
            premi(tasto, XCB_KEY_PRESS);
            premi(tasto, XCB_KEY_RELEASE);
            std::this_thread::sleep_for(dopotasto);
        }
    }

    for (int giro = 0; giro < giri; ++giro) {
        if (giro % 2 == 0) {
            blocco(programmi[0], programmi, cinque, indietro);
            blocco(programmi[1], programmi, cinque, indietro);
        } else {
            blocco(programmi[1], programmi, cinque, indietro);
            blocco(programmi[0], programmi, cinque, indietro);
        }
    }

    for (Programma& p : programmi) {
        kill(p.pid, SIGTERM);
        waitpid(p.pid, nullptr, 0);
        std::printf("%s: keys %zu, median %.3f ms, quartiles %.3f %.3f ms\n", p.nome,
                    p.tempi.size(), quantile(p.tempi, 0.5), quantile(p.tempi, 0.25),
                    quantile(p.tempi, 0.75));
    }
    xcb_disconnect(c);
    return 0;
}
