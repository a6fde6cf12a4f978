// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input box's key filter on arbitrary key sequences, applied as the window applies it:
// whatever is typed, the box holds digits and at most one comma (control characters aside,
// which pass), so it always reads as a non-negative amount.
//
// Each byte is a typed character code (Tab 9, Enter 13, Esc 27); 0xFF k stands for the code
// 256 + k (keys beyond Latin-1), and 0xFF 0x08 for Shift+Tab.
#include "tastiera.h"

#include "conversione.h"
#include "verifica.h"

#include <cmath>
#include <cstdint>
#include <string>

using namespace cambiolo;

namespace {

// The key a byte stands for, as the window tells them apart.
Tasto tasto(int c) {
    switch (c) {
    case 9:
        return Tasto::Tab;
    case 8 + 256:
        return Tasto::TabIndietro;
    case 13:
        return Tasto::Invio;
    case 27:
        return Tasto::Esc;
    default:
        return Tasto::Carattere;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    std::string casella;
    for (size_t i = 0; i < n; ++i) {
        int c = dati[i];
        if (c == 0xFF && i + 1 < n)
            c = 256 + dati[++i];
        const Tasto t = tasto(c);
        const Filtrato f = filtrainput(t, c, casella.find(',') != std::string::npos);
        switch (f.azione) {
        case Azione::Scarta:
            break;
        case Azione::Passa:
            verifica(t == Tasto::Carattere, "a key the window acts on typed", casella);
            if (c >= 32 && c < 256)
                casella += static_cast<char>(c);
            break;
        case Azione::Sostituisci:
            verifica(c == '.' && f.carattere == ',', "a key turned into another", casella);
            casella += static_cast<char>(f.carattere);
            break;
        case Azione::Avanti:
        case Azione::Indietro:
        case Azione::Nascondi:
            verifica(t != Tasto::Carattere, "a character moves or hides the box", casella);
            break;
        case Azione::Svuota:
            verifica(t == Tasto::Esc, "a key other than Esc empties the box", casella);
            casella.clear();
            break;
        }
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
