// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input box's key filter on arbitrary key sequences, applied as the window applies it:
// whatever is typed, the box holds digits and at most one comma (control characters aside,
// which pass), so it always reads as a non-negative amount.
//
// Each byte is a typed character code; 0xFF k stands for the code 256 + k (keys beyond
// Latin-1), and Esc empties the box as the window does.
#include "tastiera.h"

#include "conversione.h"
#include "verifica.h"

#include <cmath>
#include <cstdint>
#include <string>

using namespace cambiolo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    std::string casella;
    for (size_t i = 0; i < n; ++i) {
        int c = dati[i];
        if (c == 0xFF && i + 1 < n)
            c = 256 + dati[++i];
        if (c == 27)
            casella.clear();
        int passa = filtrainput(c, casella.find(',') != std::string::npos);
        verifica(passa >= 0, "a negative code", casella);
        if (passa == 0)
            continue;
        verifica(passa != 9 && passa != 13, "Tab or Enter reaches the box", casella);
        verifica(passa == c || (c == '.' && passa == ','), "a key turned into another", casella);
        if (passa >= 32 && passa < 256)
            casella += static_cast<char>(passa);
    }
    size_t virgole = 0;
    for (char c : casella) {
        virgole += c == ',' ? 1 : 0;
        verifica(c == ',' || (c >= '0' && c <= '9'), "the box holds a character not typable",
                 casella);
    }
    verifica(virgole <= 1, "the box holds two commas", casella);
    double valeuro = leggiinput(casella, 1);
    verifica(std::isfinite(valeuro) || std::isinf(valeuro), "the box reads as nothing", casella);
    verifica(!(valeuro < 0), "the box reads as a negative amount", casella);
    return 0;
}
