// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "valute.h"

#include <optional>
#include <string_view>

// Which currency a word names: an ISO code, an Italian name, a mark as printed on old invoices.
namespace cambiolo {

// A set of the twelve currencies, bit i for valute[i]. Most words name one; a few name
// several ("Fr." any of the three francs, "£" the lira or the Irish pound).
class Monete {
public:
    constexpr Monete() = default;
    static constexpr Monete sola(int i) { return Monete(1u << i); }

    constexpr bool vuota() const { return bit == 0; }
    constexpr bool contiene(int i) const { return (bit >> i) & 1u; }
    // The currency when the set holds exactly one.
    std::optional<int> unica() const;
    constexpr Monete comuni(Monete altre) const { return Monete(bit & altre.bit); }
    constexpr Monete operator|(Monete altre) const { return Monete(bit | altre.bit); }
    constexpr bool operator==(const Monete&) const = default;

private:
    constexpr explicit Monete(unsigned b) : bit(b) {}
    unsigned bit = 0;
};

// The currencies that `testo` names, blanks around it aside, in any case; empty when none.
Monete cercavaluta(std::string_view testo);

// The longest mark at the start (prima) or at the end of `testo`, in any case; its length
// in bytes, 0 when there is none, and the currencies it names.
struct Segno {
    size_t lunghezza = 0;
    Monete monete;
};
Segno segnoiniziale(std::string_view testo);
Segno segnofinale(std::string_view testo);

// The one currency an amount is in, from the currencies its mark names (`segnata`, empty
// without a mark) and those the user named beside it (`chiesta`, empty when none).
struct Scelta {
    enum Esito {
        trovata,  // `valuta` holds it
        nessuna,  // neither names one
        discordi, // they name different currencies
        ambigua,  // what they name together is still more than one ("Fr." alone)
    } esito;
    int valuta = 0;
    Monete candidate; // ambigua: the currencies it may be
};
Scelta sceglivaluta(Monete segnata, Monete chiesta);

// The row a pasted amount goes into: the chosen row `scelta` when the mark names none or names
// it among others, else the one currency the mark names; ambigua when the mark names several
// currencies and not the chosen one.
Scelta rigaincollata(Monete segnata, int scelta);

// Whether a and b are the same text once upper case is folded: ASCII, and the Latin-1
// letters of UTF-8 ("Ö" and "ö").
bool ugualimaiuscole(std::string_view a, std::string_view b);

// The text without its leading and trailing blanks and tabs.
std::string_view rifilaspazi(std::string_view t);

} // namespace cambiolo
