// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferenze.h"

#include "importo.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace cambiolo {

namespace {

// The whole file; a missing file reads as an empty one, which holds the defaults.
std::optional<std::string> contenuto(const std::filesystem::path& file) {
    // Without O_NONBLOCK a pipe by that name would wait for a writer, and the program with it.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
    // A folder, a pipe or a device is no preferences file: a device may never end.
    struct stat s;
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string testo;
    char blocco[4096];
    for (;;) {
        ssize_t n = ::read(fd, blocco, sizeof blocco);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        testo.append(blocco, static_cast<size_t>(n));
    }
    ::close(fd);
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

int scrivitutto(int fd, std::string_view testo) {
    while (!testo.empty()) {
        ssize_t n = ::write(fd, testo.data(), testo.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        testo.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// The permissions the file would have if it were emptied and rewritten in place: those of
// the file it replaces, or for a new file those the umask allows.
mode_t modo(const std::filesystem::path& file) {
    struct stat s;
    if (::stat(file.c_str(), &s) == 0 && S_ISREG(s.st_mode))
        return s.st_mode & 07777;
    // No call reads the umask without setting it; the program runs on one thread.
    mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

} // namespace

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

std::optional<Preferenze> convertipreferenze(std::string_view testo) {
    Preferenze p;
    int contatore = nmonete; // counts "Monetano:" lines, not distinct currencies
    // CR and LF each end a line: a CR LF end leaves an empty line between, which is ignored.
    while (!testo.empty()) {
        size_t fine = testo.find_first_of("\r\n");
        if (!leggiriga(testo.substr(0, fine), p, contatore))
            return std::nullopt;
        if (fine == std::string_view::npos)
            break;
        testo.remove_prefix(fine + 1);
    }
    // Too many hidden lines would leave nothing to convert between.
    if (contatore < 2) {
        p.nascoste[0] = false;
        p.nascoste[1] = false;
    }
    return p;
}

std::optional<Preferenze> leggipreferenze(const std::filesystem::path& file) {
    auto testo = contenuto(file);
    if (!testo)
        return std::nullopt;
    return convertipreferenze(*testo);
}

int salvapreferenze(const std::filesystem::path& file, const std::array<bool, nmonete>& nascoste,
                    std::string_view testodecimali) {
    return salvapreferenze(file, nascoste, testodecimali, scrivitutto);
}

int salvapreferenze(const std::filesystem::path& file, const std::array<bool, nmonete>& nascoste,
                    std::string_view testodecimali, Scrittura scrivi) {
    // Beside the target, so the rename stays on one file system and replaces it whole.
    std::string temporaneo = file.string() + ".XXXXXX";
    int fd = ::mkstemp(temporaneo.data());
    if (fd < 0)
        return errno;
    int errore = scrivi(fd, testopreferenze(nascoste, testodecimali));
    // Best effort: some file systems keep no permissions, and the text matters more.
    if (errore == 0)
        ::fchmod(fd, modo(file));
    if (errore == 0 && ::fsync(fd) != 0)
        errore = errno;
    if (::close(fd) != 0 && errore == 0)
        errore = errno;
    if (errore == 0 && std::rename(temporaneo.c_str(), file.c_str()) != 0)
        errore = errno;
    if (errore != 0)
        ::unlink(temporaneo.c_str());
    return errore;
}

} // namespace cambiolo
