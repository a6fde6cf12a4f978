// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file's text and its reader; the save is in salvataggio.cpp.
#include "preferenze.h"

#include "importo.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace cambiolo {

namespace {

// Windows editors start a UTF-8 file with it; the first line would not be read otherwise.
constexpr std::string_view bom = "\xEF\xBB\xBF";

// Enough of a faulty line to recognise it in a message.
constexpr size_t lunghezzamostrata = 40;

ErrorePreferenze disistema(int numero) {
    return ErrorePreferenze(Motivo::sistema, std::error_code(numero, std::generic_category()));
}

// Closes the file on every way out.
struct Aperto {
    int fd;
    ~Aperto() { ::close(fd); }
};

// The whole file; a missing file reads as an empty one, which holds the defaults.
std::variant<std::string, ErrorePreferenze> contenuto(const std::filesystem::path& file) {
    // Without O_NONBLOCK a pipe by that name would wait for a writer, and the program with it.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::string();
        return disistema(errno);
    }
    Aperto aperto{fd};
    // A folder, a pipe or a device is no preferences file: a device may never end.
    struct stat s;
    if (::fstat(fd, &s) != 0)
        return disistema(errno);
    if (!S_ISREG(s.st_mode))
        return ErrorePreferenze{Motivo::nonfile};
    auto troppo = [](std::uintmax_t dimensione) {
        ErrorePreferenze e{Motivo::troppogrande};
        e.dimensione = dimensione;
        return e;
    };
    if (static_cast<std::uintmax_t>(s.st_size) > massimopreferenze)
        return troppo(static_cast<std::uintmax_t>(s.st_size));
    // The size can change while the file is read: the limit holds for what is read.
    std::string testo;
    char blocco[4096];
    for (;;) {
        ssize_t n = ::read(fd, blocco, sizeof blocco);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return disistema(errno);
        if (n == 0)
            break;
        testo.append(blocco, static_cast<size_t>(n));
        if (testo.size() > massimopreferenze)
            return troppo(testo.size());
    }
    return testo;
}

// Applies one line, without its end; false when it names a currency that does not exist.
bool leggiriga(std::string_view riga, Preferenze& p, int& contatore) {
    std::string_view tipo = riga.substr(0, 9);
    if (tipo == "Decimali:") {
        p.decimali = static_cast<int>(leggivalore(riga.substr(riga.size() - 1)));
    } else if (tipo == "Monetano:") {
        // A fraction such as ".9" rounds to the nearest whole number.
        long i = std::lrint(leggivalore(riga.substr(riga.size() - 2)));
        if (i < 0 || i >= nmonete)
            return false;
        p.nascoste[static_cast<size_t>(i)] = true;
        --contatore;
    }
    return true;
}

// The home folder: $HOME, or the account's when the variable is unset.
std::filesystem::path casa() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* utente = ::getpwuid(::geteuid()))
        return utente->pw_dir;
    return {};
}

} // namespace

std::filesystem::path percorsopreferenze(Sede sede) {
    if (sede == Sede::cartelladilavoro)
        return filepreferenze;
    // A relative value is to be ignored, as the XDG base directory rules say.
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else
        base = casa() / ".config";
    return base / "cambiolo" / filepreferenze;
}

std::string testopreferenze(const std::array<bool, nmonete>& nascoste,
                            std::string_view testodecimali) {
    std::string testo;
    for (int i = 0; i < nmonete; ++i) {
        if (!nascoste[static_cast<size_t>(i)])
            continue;
        testo += i < 10 ? "Monetano:0" : "Monetano:";
        testo += std::to_string(i);
        testo += "\r\n";
    }
    testo += "Decimali: ";
    testo += testodecimali;
    testo += "\r\n\r\n";
    return testo;
}

LetturaPreferenze convertipreferenze(std::string_view testo) {
    if (testo.starts_with(bom))
        testo.remove_prefix(bom.size());
    Preferenze p;
    int contatore = nmonete; // counts "Monetano:" lines, not distinct currencies
    // CR LF, LF and CR each end a line.
    for (int numero = 1; !testo.empty(); ++numero) {
        size_t fine = testo.find_first_of("\r\n");
        std::string_view riga = testo.substr(0, fine);
        if (!leggiriga(riga, p, contatore)) {
            ErrorePreferenze e{Motivo::monetaignota};
            e.riga = numero;
            e.testo = riga.substr(0, lunghezzamostrata);
            return e;
        }
        if (fine == std::string_view::npos)
            break;
        testo.remove_prefix(testo.substr(fine, 2) == "\r\n" ? fine + 2 : fine + 1);
    }
    // Too many hidden lines would leave nothing to convert between.
    if (contatore < 2) {
        p.nascoste[0] = false;
        p.nascoste[1] = false;
    }
    return p;
}

LetturaPreferenze leggipreferenze(const std::filesystem::path& file) {
    auto letto = contenuto(file);
    if (auto* errore = std::get_if<ErrorePreferenze>(&letto))
        return *errore;
    return convertipreferenze(std::get<std::string>(letto));
}

} // namespace cambiolo
