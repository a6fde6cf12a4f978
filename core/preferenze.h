// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "valute.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The preferences file: which currencies are hidden and how many decimals are shown, kept
// from one run to the next as a few text lines.
namespace cambiolo {

// Named without a folder: it lies in the working directory.
inline constexpr const char* filepreferenze = "cambiolo.ini";

struct Preferenze {
    int decimali = 6;
    std::array<bool, nmonete> nascoste{}; // true: currency i is hidden

    bool operator==(const Preferenze&) const = default;
};

// The file's text: a "Monetano:" line for each hidden currency, in ascending order, then the
// "Decimali: " line and an empty one, all ending in CR LF.
std::string testopreferenze(const std::array<bool, nmonete>& nascoste,
                            std::string_view testodecimali);

// Reads a file's text; nothing when a line names a currency that does not exist. Lines may
// end in CR LF, LF or CR.
std::optional<Preferenze> convertipreferenze(std::string_view testo);

// A missing file is the first run and gives the defaults; nothing when the name holds no
// plain file (a folder, a pipe, a device), when the file cannot be read or when it names a
// currency that does not exist.
std::optional<Preferenze> leggipreferenze(const std::filesystem::path& file);

// Writes the hidden currencies and the decimals text; 0, or the system's error number. The
// text goes to a temporary file that replaces the old one only once complete, so a failed
// save leaves the old file as it was.
int salvapreferenze(const std::filesystem::path& file, const std::array<bool, nmonete>& nascoste,
                    std::string_view testodecimali);

// Writes the whole text to an open file; 0, or the system's error number.
using Scrittura = int (*)(int fd, std::string_view testo);

// The same with the write step replaced, so a test can fail it the way a full disk does.
int salvapreferenze(const std::filesystem::path& file, const std::array<bool, nmonete>& nascoste,
                    std::string_view testodecimali, Scrittura scrivi);

} // namespace cambiolo
