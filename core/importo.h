// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Amount texts are always written the Italian way, whatever the system locale says:
// decimal comma, thousands dot.
namespace cambiolo {

// The display pattern "#,##0." followed by `decimali` "#": grouped integer digits, a comma,
// then at most `decimali` fractional digits without trailing zeros. The decimals are a
// single digit, 0 to 9.
class Formato {
public:
    // Out-of-range decimals are clamped, so no Formato can hold a wrong count.
    constexpr explicit Formato(int decimali = 6)
        : n(decimali < 0   ? 0
            : decimali > 9 ? 9
                           : decimali) {}
    constexpr int decimali() const { return n; }

private:
    int n;
};

Formato creaformato(int decimali);

// x written with the pattern: 1936.27 -> "1.936,27", 1 -> "1,".
std::string applicaformato(double x, Formato formato);

// The text of a value label: the pattern, a trailing comma dropped, one blank as right margin.
// A value beyond the double range reads "Troppo grande ".
std::string testoimporto(double x, Formato formato);

// The leading number of a text, with the dot as decimal point; 0 when there is none.
double leggivalore(std::string_view testo);

// A whole amount text with the decimal comma ("1.936,27", "-0,5", "1,5E+20"); nothing when
// the text is not a number.
std::optional<double> convertinumero(std::string_view testo);

// The plain number text: 15 significant digits, no grouping, a comma only when a fraction
// remains ("1936,27", "8", "0,333333333333333"); very large or very small magnitudes in
// exponent form ("1,5E+20", "1E-07"). x must be finite.
std::string testonumero(double x);

} // namespace cambiolo
