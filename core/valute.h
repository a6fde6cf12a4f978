// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace cambiolo {

// The Euro and the eleven currencies fixed to it on 31 December 1998.
inline constexpr int nmonete = 12;

// Names as the rows show them, index 0 always the Euro.
inline constexpr std::array<std::string_view, nmonete> nomi = {"Euro",
                                                               "Lire italiane",
                                                               "Franchi belgi",
                                                               "Marchi tedeschi",
                                                               "Pesete spagnole",
                                                               "Franchi francesi",
                                                               "Sterline irlandesi",
                                                               "Franchi lussemb.",
                                                               "Fiorini olandesi",
                                                               "Scellini austriaci",
                                                               "Escudi portoghesi",
                                                               "Marchi finlandesi"};

// Units of each currency that make one Euro: the irrevocable rates, six significant figures
// each, as the doubles nearest to the legal decimal values.
inline constexpr std::array<double, nmonete> cambi = {1,       1936.27, 40.3399,  1.95583,
                                                      166.386, 6.55957, 0.787564, 40.3399,
                                                      2.20371, 13.7603, 200.482,  5.94573};

// ISO 4217 codes; the flag pictures are named after them.
inline constexpr std::array<std::string_view, nmonete> codici = {
    "EUR", "ITL", "BEF", "DEM", "ESP", "FRF", "IEP", "LUF", "NLG", "ATS", "PTE", "FIM"};

} // namespace cambiolo
