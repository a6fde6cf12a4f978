// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the preferences so that no moment of failure can cost the old file: the new text is
// written and flushed in full beside it, then takes its place in one rename.
#include "preferenze.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace cambiolo {

namespace {

// Links that point at links end somewhere; more than this many is a loop.
constexpr int massimosalti = 40;

std::error_code ultimoerrore() {
    return {errno, std::generic_category()};
}

ErrorePreferenze disistema(std::error_code errore) {
    return ErrorePreferenze(Motivo::sistema, errore);
}

std::error_code scrivitutto(int fd, std::string_view testo) {
    while (!testo.empty()) {
        ssize_t n = ::write(fd, testo.data(), testo.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ultimoerrore();
        testo.remove_prefix(static_cast<size_t>(n));
    }
    return {};
}

// The file a save replaces: `file` itself, or the end of its chain of symbolic links, so that
// preferences linked from another folder stay linked.
std::variant<fs::path, std::error_code> destinazione(fs::path file) {
    for (int salti = 0; salti < massimosalti; ++salti) {
        struct stat s;
        if (::lstat(file.c_str(), &s) != 0)
            return errno == ENOENT ? std::variant<fs::path, std::error_code>(file) : ultimoerrore();
        if (!S_ISLNK(s.st_mode))
            return file;
        std::error_code errore;
        fs::path dove = fs::read_symlink(file, errore);
        if (errore)
            return errore;
        file = dove.is_absolute() ? dove : file.parent_path() / dove;
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

// A read-only file stays as the user made it, even for root, whom the system lets through.
bool solalettura(const fs::path& file, const struct stat& s) {
    if ((s.st_mode & 0222) == 0)
        return true;
    return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Makes the folder and any missing folder above it, for the user alone, as the XDG base
// directory rules ask of the configuration folders.
std::error_code creacartella(const fs::path& cartella) {
    if (cartella.empty())
        return {};
    struct stat s;
    if (::stat(cartella.c_str(), &s) == 0)
        return {};
    if (errno != ENOENT)
        return ultimoerrore();
    if (auto errore = creacartella(cartella.parent_path()))
        return errore;
    if (::mkdir(cartella.c_str(), 0700) != 0 && errno != EEXIST)
        return ultimoerrore();
    return {};
}

// The permissions the file would have if it were emptied and rewritten in place: those of
// the file it replaces, or for a new file those the umask allows.
mode_t modo(const struct stat* vecchio) {
    if (vecchio)
        return vecchio->st_mode & 07777;
    // No call reads the umask without setting it; the program runs on one thread.
    mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

// What temporary names end with: six letters or digits, as mkstemp makes them.
std::string casuale() {
    static constexpr std::string_view lettere =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 generatore{std::random_device{}()};
    std::uniform_int_distribution<size_t> scelta(0, lettere.size() - 1);
    std::string coda(6, ' ');
    for (char& c : coda)
        c = lettere[scelta(generatore)];
    return coda;
}

// Removes the temporary files an earlier save left when it was killed half-way: ours by their
// name and owner, never another file of the folder.
void sgombera(const fs::path& cartella, const std::string& prefisso) {
    DIR* elenco = ::opendir(cartella.c_str());
    if (!elenco)
        return;
    while (const dirent* voce = ::readdir(elenco)) {
        std::string_view nome = voce->d_name;
        if (nome.size() != prefisso.size() + 6 || !nome.starts_with(prefisso))
            continue;
        struct stat s;
        if (::fstatat(::dirfd(elenco), voce->d_name, &s, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(s.st_mode) && s.st_uid == ::geteuid())
            ::unlinkat(::dirfd(elenco), voce->d_name, 0);
    }
    ::closedir(elenco);
}

// A file in the folder that has no name yet, so that a process killed while writing it leaves
// nothing behind; where the file system cannot make one, a named file as mkstemp makes it.
int apritemporaneo(const fs::path& cartella, const std::string& prefisso, std::string& temporaneo) {
    // Linking it in later goes through /proc.
    if (::access("/proc/self/fd", X_OK) == 0) {
        int fd = ::open(cartella.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        // Other errors are the folder's, and a named file would meet them too.
        if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR))
            return fd;
    }
    temporaneo = (cartella / (prefisso + "XXXXXX")).string();
    return ::mkostemp(temporaneo.data(), O_CLOEXEC);
}

// Gives the unnamed file a temporary name, the only way to rename it over the old one.
std::error_code collega(int fd, const fs::path& cartella, const std::string& prefisso,
                        std::string& temporaneo) {
    std::string proc = "/proc/self/fd/" + std::to_string(fd);
    for (int tentativi = 0; tentativi < 100; ++tentativi) {
        std::string nome = (cartella / (prefisso + casuale())).string();
        if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, nome.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporaneo = nome;
            return {};
        }
        if (errno != EEXIST)
            return ultimoerrore();
    }
    return std::make_error_code(std::errc::file_exists);
}

// Best effort: the rename is on disk once the folder is, but a file system that cannot flush
// a folder has still done the rename.
void sincronizza(const fs::path& cartella) {
    int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::optional<ErrorePreferenze> salvapreferenze(const fs::path& file,
                                                const std::array<bool, nmonete>& nascoste,
                                                std::string_view testodecimali) {
    return salvapreferenze(file, nascoste, testodecimali, scrivitutto);
}

std::optional<ErrorePreferenze> salvapreferenze(const fs::path& file,
                                                const std::array<bool, nmonete>& nascoste,
                                                std::string_view testodecimali, Scrittura scrivi) {
    auto trovato = destinazione(file);
    if (auto* errore = std::get_if<std::error_code>(&trovato))
        return disistema(*errore);
    const fs::path& bersaglio = std::get<fs::path>(trovato);
    // Beside the target, so the rename stays on one file system and replaces it whole.
    fs::path cartella = bersaglio.parent_path();
    if (cartella.empty())
        cartella = ".";

    struct stat vecchio;
    bool esiste = ::stat(bersaglio.c_str(), &vecchio) == 0;
    if (esiste && S_ISDIR(vecchio.st_mode))
        return disistema(std::make_error_code(std::errc::is_a_directory));
    if (esiste && solalettura(bersaglio, vecchio))
        return ErrorePreferenze{Motivo::solalettura,
                                std::make_error_code(std::errc::permission_denied)};
    if (!esiste)
        if (auto errore = creacartella(bersaglio.parent_path()))
            return disistema(errore);

    std::string prefisso = "." + bersaglio.filename().string() + ".temporaneo-";
    sgombera(cartella, prefisso);
    std::string temporaneo; // empty while the file has no name
    int fd = apritemporaneo(cartella, prefisso, temporaneo);
    if (fd < 0)
        return disistema(ultimoerrore());
    std::error_code errore = scrivi(fd, testopreferenze(nascoste, testodecimali));
    // Best effort: some file systems keep no permissions, and the text matters more.
    if (!errore)
        ::fchmod(fd, modo(esiste ? &vecchio : nullptr));
    if (!errore && ::fsync(fd) != 0)
        errore = ultimoerrore();
    if (!errore && temporaneo.empty())
        errore = collega(fd, cartella, prefisso, temporaneo);
    if (::close(fd) != 0 && !errore)
        errore = ultimoerrore();
    if (!errore && std::rename(temporaneo.c_str(), bersaglio.c_str()) != 0)
        errore = ultimoerrore();
    if (errore) {
        if (!temporaneo.empty())
            ::unlink(temporaneo.c_str());
        return disistema(errore);
    }
    sincronizza(cartella);
    return std::nullopt;
}

} // namespace cambiolo
