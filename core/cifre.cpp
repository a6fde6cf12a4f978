// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cifre.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <string_view>

namespace cambiolo {

Cifre cifresignificative(double x) {
    assert(std::isfinite(x) && x != 0);
    // "-d.dddddddddddddde+ddd": the sign, one digit, the point, 14 digits, the exponent.
    char buffer[32];
    auto fine =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14).ptr;
    std::string_view t(buffer, static_cast<size_t>(fine - buffer));
    Cifre c;
    if (t.front() == '-') {
        c.negativo = true;
        t.remove_prefix(1);
    }
    auto e = t.find('e');
    c.cifre = std::string(t.substr(0, 1)) + std::string(t.substr(2, e - 2));
    while (c.cifre.size() > 1 && c.cifre.back() == '0')
        c.cifre.pop_back();
    auto esponente = t.substr(e + 1);
    if (esponente.front() == '+')
        esponente.remove_prefix(1); // from_chars takes a minus only
    std::from_chars(esponente.data(), esponente.data() + esponente.size(), c.esponente);
    return c;
}

} // namespace cambiolo
