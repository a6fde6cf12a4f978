// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One start of a program on the X server of DISPLAY: the time from launch until its window,
// named starting with NAME, is mapped, and its resident memory once that window has been shown
// for a moment. The server itself tells the moment of mapping, so nothing polls; with a window
// manager, which maps the window inside its frame, the window itself tells it.
// Usage: bench_avvio PROGRAM NAME     prints "MILLISECONDS KILOBYTES"
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Long enough for the first paint and whatever the program loads right after showing.
constexpr auto assestamento = std::chrono::milliseconds(500);
constexpr int attesamassima = 20000; // ms

// Whatever the encoding the toolkit gives WM_NAME: the names compared are plain ASCII.
bool nomecomincia(Display* schermo, Window finestra, const char* nome) {
    XTextProperty titolo;
    if (!XGetWMName(schermo, finestra, &titolo) || !titolo.value)
        return false;
    bool uguale = titolo.nitems >= std::strlen(nome) &&
                  std::memcmp(titolo.value, nome, std::strlen(nome)) == 0;
    XFree(titolo.value);
    return uguale;
}

// A window can be gone by the time its creation is heard (the window manager's and the
// toolkit's short-lived ones): listening to it then fails, harmlessly.
int ignora(Display*, XErrorEvent*) {
    return 0;
}

long residente(pid_t pid) {
    std::ifstream stato("/proc/" + std::to_string(pid) + "/status");
    std::string riga;
    while (std::getline(stato, riga))
        if (riga.rfind("VmRSS:", 0) == 0)
            return std::stol(riga.substr(6));
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM NAME\n", argv[0]);
        return 2;
    }
    Display* schermo = XOpenDisplay(nullptr);
    if (!schermo) {
        std::fprintf(stderr, "no X server on DISPLAY\n");
        return 2;
    }
    XSetErrorHandler(ignora);
    // Every window mapped on the root, from before the program exists.
    XSelectInput(schermo, DefaultRootWindow(schermo), SubstructureNotifyMask);
    XSync(schermo, False);

    auto inizio = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }
    bool mappata = false;
    while (!mappata) {
        if (!XPending(schermo)) {
            pollfd attesa{ConnectionNumber(schermo), POLLIN, 0};
            if (poll(&attesa, 1, attesamassima) <= 0)
                break;
        }
        XEvent evento;
        XNextEvent(schermo, &evento);
        // A window manager reparents the new window before mapping it: from its creation on,
        // the window's own map is heard too, unless it came before this helper listened.
        if (evento.type == CreateNotify) {
            Window nuova = evento.xcreatewindow.window;
            XSelectInput(schermo, nuova, StructureNotifyMask);
            XWindowAttributes attributi;
            mappata = XGetWindowAttributes(schermo, nuova, &attributi) &&
                      attributi.map_state != IsUnmapped && nomecomincia(schermo, nuova, argv[2]);
        }
        if (evento.type == MapNotify)
            mappata = nomecomincia(schermo, evento.xmap.window, argv[2]);
    }
    auto fine = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(assestamento);
    long kb = residente(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(schermo);
    if (!mappata) {
        std::fprintf(stderr, "%s: no window named %s was mapped\n", argv[1], argv[2]);
        return 1;
    }
    std::printf("%.1f %ld\n", std::chrono::duration<double, std::milli>(fine - inizio).count(), kb);
    return 0;
}
