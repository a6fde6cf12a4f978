// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "incolla.h"

#include "importo.h"

#include <cmath>

namespace cambiolo {

namespace {

// Blanks, tabs, line ends and the no-break spaces that spreadsheets and web pages use.
size_t spazioin(std::string_view t, size_t i) {
    if (i >= t.size())
        return 0;
    if (t[i] == ' ' || t[i] == '\t' || t[i] == '\r' || t[i] == '\n')
        return 1;
    if (t.substr(i, 2) == "\xC2\xA0")
        return 2;
    if (t.substr(i, 3) == "\xE2\x80\xAF")
        return 3;
    return 0;
}

std::string_view rifila(std::string_view t) {
    while (size_t n = spazioin(t, 0))
        t.remove_prefix(n);
    for (bool tolto = true; tolto && !t.empty();) {
        tolto = false;
        for (size_t n = 1; n <= 3 && n <= t.size(); ++n) {
            if (spazioin(t, t.size() - n) == n) {
                t.remove_suffix(n);
                tolto = true;
                break;
            }
        }
    }
    return t;
}

} // namespace

std::optional<Incollato> leggiimporto(std::string_view testo) {
    std::string_view t = rifila(testo);
    // One mark, at either end; the ISO codes count as marks too.
    Segno segno = segnoiniziale(t);
    if (segno.lunghezza > 0) {
        t.remove_prefix(segno.lunghezza);
    } else {
        segno = segnofinale(t);
        t.remove_suffix(segno.lunghezza);
    }
    t = rifila(t);
    // What is left must be a number and nothing else: no letters, no second line.
    auto valore = convertinumero(t);
    if (!valore || !std::isfinite(*valore))
        return std::nullopt;
    return Incollato{*valore, segno.monete};
}

std::optional<double> leggiincollato(std::string_view testo) {
    if (auto letto = leggiimporto(testo))
        return letto->valore;
    return std::nullopt;
}

} // namespace cambiolo
