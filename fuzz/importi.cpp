// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Amount texts on arbitrary bytes: reading never misbehaves, a value label never shows a
// non-number, and every plain number text reads back as its number to 15 significant digits.
#include "ambiente.h"
#include "importo.h"
#include "incolla.h"
#include "verifica.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using namespace cambiolo;

namespace {

// The double nearest to x rounded to 15 significant digits, through std::to_chars and
// std::from_chars: printf and strtod would follow the locale under test.
double quindicicifre(double x) {
    char buffer[32];
    auto fine = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
    double y = 0;
    if (std::from_chars(buffer, fine.ptr, y).ec == std::errc::result_out_of_range)
        // Rounding up past the largest double; from_chars leaves the value alone.
        y = std::copysign(std::fabs(x) > 1 ? HUGE_VAL : 0.0, x);
    return y;
}

void scrivi(double x, Formato formato) {
    std::string etichetta = testoimporto(x, formato);
    verifica(!nonnumero(etichetta), "value label shows a non-number", etichetta);
    if (!std::isfinite(x))
        return;
    std::string testo = testonumero(x);
    auto riletto = convertinumero(testo);
    verifica(riletto.has_value(), "number text does not read back", testo);
    verifica(*riletto == quindicicifre(x), "number text reads back as another number", testo);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    std::string_view testo(reinterpret_cast<const char*>(dati), n);
    // One number of decimals per input, from its length: trailing blanks, or bytes after the
    // leading number, change it without changing the number, so all ten get tried on one
    // number at a tenth of the cost of writing every label every time.
    Formato formato = creaformato(static_cast<int>(n % 10));
    scrivi(leggivalore(testo), formato);
    if (auto x = convertinumero(testo))
        scrivi(*x, formato);
    if (auto x = leggiincollato(testo))
        scrivi(*x, formato);
    // The first bytes taken as a double as well: texts rarely reach subnormals or NaN.
    if (n >= sizeof(double)) {
        double x;
        std::memcpy(&x, dati, sizeof x);
        scrivi(x, formato);
    }
    return 0;
}
