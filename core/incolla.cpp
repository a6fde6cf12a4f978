// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "incolla.h"

#include "importo.h"
#include "valute.h"

#include <array>
#include <cmath>
#include <string>

namespace cambiolo {

namespace {

// Marks as they stand on old invoices, longest first where one begins another.
constexpr std::array<std::string_view, 13> segni = {"lit.", "l.", "ir£", "£",   "€",  "fr.", "dm",
                                                    "ff",   "ös", "pta", "esc", "fl", "mk"};

// Lower case for matching: ASCII letters, and the Ö of the schilling's mark.
std::string minuscolo(std::string_view testo) {
    std::string risultato(testo);
    for (size_t i = 0; i < risultato.size(); ++i) {
        char& c = risultato[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == '\xC3' && i + 1 < risultato.size() && risultato[i + 1] == '\x96')
            risultato[i + 1] = '\xB6';
    }
    return risultato;
}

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

bool togliprima(std::string_view& t, std::string_view segno) {
    if (minuscolo(t.substr(0, segno.size())) != segno)
        return false;
    t.remove_prefix(segno.size());
    return true;
}

bool toglidopo(std::string_view& t, std::string_view segno) {
    if (t.size() < segno.size() || minuscolo(t.substr(t.size() - segno.size())) != segno)
        return false;
    t.remove_suffix(segno.size());
    return true;
}

// Removes one currency mark from either end; the ISO codes count as marks too.
void toglisegno(std::string_view& t) {
    auto togli = [&t](std::string_view segno) {
        return togliprima(t, segno) || toglidopo(t, segno);
    };
    for (auto segno : segni)
        if (togli(segno))
            return;
    for (const auto& valuta : valute)
        if (togli(minuscolo(valuta.codice)))
            return;
}

} // namespace

std::optional<double> leggiincollato(std::string_view testo) {
    std::string_view t = rifila(testo);
    toglisegno(t);
    t = rifila(t);
    // What is left must be a number and nothing else: no letters, no second line.
    auto valore = convertinumero(t);
    if (!valore || !std::isfinite(*valore))
        return std::nullopt;
    return valore;
}

} // namespace cambiolo
