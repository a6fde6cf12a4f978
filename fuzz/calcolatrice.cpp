// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator engine on arbitrary key sequences: after every key the readout is a lone
// minus waiting for its number, or a number text, and never shows a non-number.
//
// The calculator opens on an empty converter text, then each byte is a typed character code,
// except for three that stand for what happens around the keys:
//   '\n' text '\n'   the calculator is closed and opened again on that converter text;
//   '\r'             closed and opened again on its own readout, which the converter mirrors;
//   0x7F k s         the key with code k goes down with shift state s (Delete is 46).
#include "calcolatrice.h"

#include "ambiente.h"
#include "importo.h"
#include "verifica.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

using namespace cambiolo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    std::string_view tasti(reinterpret_cast<const char*>(dati), n);
    Calcolatrice calcolatrice;
    calcolatrice.avvia("");
    for (size_t i = 0; i < tasti.size(); ++i) {
        const auto c = static_cast<unsigned char>(tasti[i]);
        if (c == '\n') {
            size_t fine = std::min(tasti.find('\n', i + 1), tasti.size());
            calcolatrice.avvia(tasti.substr(i + 1, fine - i - 1));
            i = fine;
        } else if (c == '\r') {
            calcolatrice.avvia(std::string(calcolatrice.readout()));
        } else if (c == 0x7F && i + 2 < tasti.size()) {
            // The key code of Delete, 46, chooses it; any other byte another key.
            calcolatrice.tastocanc(tasti[i + 1] == 46 ? TastoGiu::Canc : TastoGiu::Altro,
                                   static_cast<unsigned char>(tasti[i + 2]) & 7);
            i += 2;
        } else {
            calcolatrice.tasto(c);
        }
        const std::string& r = calcolatrice.readout();
        verifica(r == "-" || convertinumero(r).has_value(), "readout is not a number", r);
        verifica(!nonnumero(r), "readout shows a non-number", r);
    }
    return 0;
}
