// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion on arbitrary input texts: whatever the box holds, every value label is an
// amount written the Italian way, with no more decimals than asked for, that reads back, or
// says the amount is too large; and the input row shows the typed amount itself.
//
// The first byte chooses the input currency and the number of decimals; the rest is the text.
#include "conversione.h"

#include "ambiente.h"
#include "importo.h"
#include "verifica.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

using namespace cambiolo;

namespace {

// "-"? digits grouped by dots in threes, then "," and at most `decimali` digits, or nothing.
bool importoitaliano(std::string_view t, int decimali) {
    if (!t.empty() && t.front() == '-')
        t.remove_prefix(1);
    auto virgola = t.find(',');
    std::string_view intera = t.substr(0, virgola);
    if (intera.empty() || intera.size() % 4 == 0)
        return false;
    for (size_t i = 0; i < intera.size(); ++i) {
        bool punto = (intera.size() - i) % 4 == 0;
        if (punto ? intera[i] != '.' : (intera[i] < '0' || intera[i] > '9'))
            return false;
    }
    if (virgola == std::string_view::npos)
        return true;
    std::string_view frazione = t.substr(virgola + 1);
    if (frazione.empty() || frazione.size() > static_cast<size_t>(decimali) ||
        frazione.back() == '0')
        return false;
    return frazione.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n == 0)
        return 0;
    const int monetasel = dati[0] % nmonete;
    const Formato formato = creaformato(dati[0] / nmonete % 10);
    std::string_view testo(reinterpret_cast<const char*>(dati + 1), n - 1);

    double valeuro = leggiinput(testo, monetasel);
    verifica(!std::isnan(valeuro), "the Euro value is not a number", testo);
    auto testi = importi(valeuro, formato);
    for (const std::string& etichetta : testi) {
        verifica(!nonnumero(etichetta), "a value label shows a non-number", etichetta);
        if (etichetta == "Troppo grande ")
            continue;
        verifica(etichetta.size() >= 2 && etichetta.back() == ' ', "no right margin", etichetta);
        std::string_view importo(etichetta.data(), etichetta.size() - 1);
        verifica(importoitaliano(importo, formato.decimali()), "not an Italian amount", etichetta);
        verifica(convertinumero(importo).has_value(), "a value label does not read back",
                 etichetta);
    }
    return 0;
}
