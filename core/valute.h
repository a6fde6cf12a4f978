// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace cambiolo {

// The Euro and the eleven currencies fixed to it on 31 December 1998.
inline constexpr int nmonete = 12;

// One currency: its name as the row shows it; the units of it that make one Euro (the
// irrevocable rate, six significant figures, as the double nearest to the legal decimal
// value); its ISO 4217 code, after which its flag picture is named.
struct Valuta {
    std::string_view nome;
    double cambio;
    std::string_view codice;
};

// In the rows' order, index 0 always the Euro.
inline constexpr std::array<Valuta, nmonete> valute = {{
    {"Euro", 1, "EUR"},
    {"Lire italiane", 1936.27, "ITL"},
    {"Franchi belgi", 40.3399, "BEF"},
    {"Marchi tedeschi", 1.95583, "DEM"},
    {"Pesete spagnole", 166.386, "ESP"},
    {"Franchi francesi", 6.55957, "FRF"},
    {"Sterline irlandesi", 0.787564, "IEP"},
    {"Franchi lussemb.", 40.3399, "LUF"},
    {"Fiorini olandesi", 2.20371, "NLG"},
    {"Scellini austriaci", 13.7603, "ATS"},
    {"Escudi portoghesi", 200.482, "PTE"},
    {"Marchi finlandesi", 5.94573, "FIM"},
}};

} // namespace cambiolo
