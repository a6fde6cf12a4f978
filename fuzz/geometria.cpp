// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry on absurd sizes and resolutions: windows of any size (zero, negative, larger
// than any screen, not a number), any count of rows the window can show, and a pixel of any
// size in twips (a screen reporting 0 DPI makes it infinite). Nothing may be undefined, every
// font is at least one point, and sound sizes give sound places.
//
// The bytes are read as doubles: client width, client height, pixel size, and two more for
// the dialogs; a missing one is 0. The first byte also chooses the rows shown.
#include "geometria.h"

#include "verifica.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

using namespace cambiolo;

namespace {

bool finito(const Rettangolo& r) {
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.width) &&
           std::isfinite(r.height);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    double v[5] = {};
    std::memcpy(v, dati, std::min(n, sizeof v));
    std::string_view testo(reinterpret_cast<const char*>(dati), n);
    const int nvisibili = n > 0 ? dati[0] % 14 : 0; // 0 to 13: one beyond either end
    const double larghezza = v[0], altezza = v[1], passo = v[2];

    (void)altezzaperlarghezza(larghezza, nvisibili);
    Disposizione d = disponirighe(larghezza, altezza, nvisibili, passo);
    verifica(nvisibili < 1 || d.font >= 1, "a font under one point", testo);
    verifica(d.righe.size() == static_cast<size_t>(std::max(nvisibili, 0)), "rows lost", testo);

    // Sizes a screen can have, with a pixel of 1 to 1440 twips (1 to 1440 DPI): every place
    // is a finite number.
    auto entro = [](double x, double minimo, double massimo) {
        return x >= minimo && x <= massimo; // false for not a number
    };
    bool sensato = entro(larghezza, 0, 1e7) && entro(altezza, 0, 1e7) && entro(passo, 1, 1440);
    if (sensato) {
        verifica(finito(d.frame), "Frame1 not finite", testo);
        for (const Riga& riga : d.righe)
            verifica(finito(riga.flag) && finito(riga.nome) && finito(riga.valore),
                     "a row not finite", testo);
    }

    Rettangolo form1{v[3], v[4], larghezza, altezza};
    Rettangolo dialogo = centra(form1, v[3], v[4]);
    verifica(!(dialogo.left < 1) && !(dialogo.top < 1), "a dialog left of or above 1", testo);
    if (!d.righe.empty())
        (void)collocacalcolatrice(form1, larghezza, altezza, d.frame, d.righe[0].valore, v[3],
                                  v[4]);
    Rettangolo pagina = adattapagina(larghezza, altezza, v[3], v[4]);
    // A window of a pixel at least on a page of up to a kilometre.
    if (entro(larghezza, 1, 1e7) && entro(altezza, 1, 1e7) && entro(v[3], 1, 1e9) &&
        entro(v[4], 1, 1e9)) {
        verifica(finito(pagina), "the page's image not finite", testo);
        verifica(pagina.width <= v[3] * (1 + 1e-12) && pagina.height <= v[4] * (1 + 1e-12),
                 "the image overflows the page", testo);
    }
    return 0;
}
