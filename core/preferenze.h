// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "valute.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

// The preferences file: which currencies are hidden and how many decimals are shown, kept
// from one run to the next as a few text lines.
namespace cambiolo {

// Named without a folder: it lies in the working directory.
inline constexpr const char* filepreferenze = "cambiolo.ini";

// A file written by the program is under 200 bytes; one edited by hand may carry comments, but
// nothing this long is a preferences file, and reading it whole could exhaust the memory.
inline constexpr std::uintmax_t massimopreferenze = 64 * 1024;

// Where the preferences file lies: in the working folder (started from a shell, as always), or
// in the user's configuration folder (started from the desktop's menu, whose working folder is
// the home folder).
enum class Sede { cartelladilavoro, configurazione };

// The file's path for that place: "cambiolo.ini" in the working folder, or
// $XDG_CONFIG_HOME/cambiolo/cambiolo.ini (~/.config/cambiolo/ when the variable is unset or
// not an absolute path).
std::filesystem::path percorsopreferenze(Sede sede);

struct Preferenze {
    int decimali = 6;
    std::array<bool, nmonete> nascoste{}; // true: currency i is hidden

    bool operator==(const Preferenze&) const = default;
};

// What went wrong with the file.
enum class Motivo {
    sistema,      // a system call failed: `ErrorePreferenze::sistema` says how
    nonfile,      // the name holds a folder, a pipe or a device, not a plain file
    troppogrande, // longer than `massimopreferenze`
    monetaignota, // a "Monetano:" line names a currency outside 00 to 11
    solalettura,  // the file may not be written, so a save leaves it alone
};

struct ErrorePreferenze {
    explicit ErrorePreferenze(Motivo m, std::error_code s = {}) : motivo(m), sistema(s) {}

    Motivo motivo;
    // The system's error; set for every failed save, whose title shows its number.
    std::error_code sistema;
    // The line at fault, counted from 1, and its text; 0 and empty when no line is.
    int riga = 0;
    std::string testo;
    // The file's size, for a file too long.
    std::uintmax_t dimensione = 0;

    bool operator==(const ErrorePreferenze&) const = default;
};

// The preferences read, or why there are none. Reads like a pointer to them: true when read.
class LetturaPreferenze {
public:
    LetturaPreferenze(Preferenze p) : esito(p) {}
    LetturaPreferenze(ErrorePreferenze e) : esito(std::move(e)) {}

    explicit operator bool() const { return std::holds_alternative<Preferenze>(esito); }
    // Throws std::bad_variant_access when the read failed.
    const Preferenze& operator*() const { return std::get<Preferenze>(esito); }
    const Preferenze* operator->() const { return &std::get<Preferenze>(esito); }
    // Throws std::bad_variant_access when the read succeeded.
    const ErrorePreferenze& errore() const { return std::get<ErrorePreferenze>(esito); }

    bool operator==(const LetturaPreferenze&) const = default;
    bool operator==(const Preferenze& p) const {
        auto* letto = std::get_if<Preferenze>(&esito);
        return letto && *letto == p;
    }
    bool operator==(const ErrorePreferenze& e) const {
        auto* errore = std::get_if<ErrorePreferenze>(&esito);
        return errore && *errore == e;
    }

private:
    std::variant<Preferenze, ErrorePreferenze> esito;
};

// The file's text: a "Monetano:" line for each hidden currency, in ascending order, then the
// "Decimali: " line and an empty one, all ending in CR LF.
std::string testopreferenze(const std::array<bool, nmonete>& nascoste,
                            std::string_view testodecimali);

// Reads a file's text; fails when a line names a currency that does not exist. Lines may end
// in CR LF, LF or CR; a leading UTF-8 byte order mark is skipped.
LetturaPreferenze convertipreferenze(std::string_view testo);

// A missing file is the first run and gives the defaults. Fails when the name holds no plain
// file (a folder, a pipe, a device), when the file is too long or cannot be read, or when it
// names a currency that does not exist.
LetturaPreferenze leggipreferenze(const std::filesystem::path& file);

// Writes the hidden currencies and the decimals text; nothing when saved, else why not.
// The text goes to an unnamed file in the target's folder that replaces the old one only once
// complete, so a failed or interrupted save leaves the old file as it was. A symbolic link is
// followed and its target replaced, the link kept; a read-only file is left alone; a missing
// folder is made (as the user's alone).
std::optional<ErrorePreferenze> salvapreferenze(const std::filesystem::path& file,
                                                const std::array<bool, nmonete>& nascoste,
                                                std::string_view testodecimali);

// Writes the whole text to an open file; nothing, or the system's error.
using Scrittura = std::error_code (*)(int fd, std::string_view testo);

// The same with the write step replaced, so a test can fail it the way a full disk does.
std::optional<ErrorePreferenze> salvapreferenze(const std::filesystem::path& file,
                                                const std::array<bool, nmonete>& nascoste,
                                                std::string_view testodecimali, Scrittura scrivi);

} // namespace cambiolo
