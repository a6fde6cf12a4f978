// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Amounts in words, as written on an Italian cheque or contract.
namespace cambiolo {

// n as one word: "zero", "ventuno", "centottanta", "milletré", "duemila", "unmilione",
// "ventunomilionitré". n must not exceed 999.999.999.999, the largest that has words here.
std::string numeroinlettere(std::uint64_t n);

// Whether the currency's amounts have cents (two decimals, after ISO 4217): the euro, the
// marks, the French franc, the Irish pound, the guilder and the schilling.
bool haicentesimi(int valuta);

struct Lettere {
    enum Esito { fatto, negativo, troppogrande } esito;
    std::string testo;
};

// The amount of the currency in words: its name, the whole part as one word, then for a
// currency with cents "/" and the two cent digits ("euro milleduecentotrentaquattro/56",
// "lire unmilioneduecentocinquantamila"). Rounded as the rows round, to cents or to whole
// units; refused when negative or past the billions.
Lettere inlettere(double importo, int valuta);

} // namespace cambiolo
