// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences reader on arbitrary bytes: either the file is refused, or it gives decimals
// the window can show and at least two currencies to convert between, and writing that
// outcome back and reading it again gives the same outcome.
#include "preferenze.h"

#include "verifica.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

using namespace cambiolo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    std::string_view testo(reinterpret_cast<const char*>(dati), n);
    auto letto = convertipreferenze(testo);
    if (!letto)
        return 0; // refused: the program says "errore" and ends
    verifica(letto->decimali >= 0 && letto->decimali <= 9, "decimals out of 0 to 9", testo);
    auto mostrate = std::count(letto->nascoste.begin(), letto->nascoste.end(), false);
    verifica(mostrate >= 2, "fewer than two currencies shown", testo);

    std::string scritto = testopreferenze(letto->nascoste, std::to_string(letto->decimali));
    auto riletto = convertipreferenze(scritto);
    verifica(riletto == letto, "written back, reads as something else", scritto);
    return 0;
}
