// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testoveloce.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace cambiolo {

namespace {

constexpr std::array<double, 10> potenze = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr std::array<std::uint64_t, 10> potenzeintere = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// Below this, |x|·10^n and its fraction are exact in a double.
constexpr double limiteesatto = 4503599627370496.0; // 2^52

// |x|·10^n rounded to the nearest whole number, ties away from zero, as applicaformato
// rounds: the product's rounding error, which fma gives exactly, decides the close cases.
std::uint64_t arrotonda(double ax, int n) {
    double scala = potenze[static_cast<size_t>(n)];
    double p = ax * scala;
    double errore = std::fma(ax, scala, -p);
    double intera = std::floor(p);
    double meno = (p - intera) - 0.5;
    auto q = static_cast<std::uint64_t>(intera);
    return meno >= -errore ? q + 1 : q;
}

void appendicifre(std::string& fuori, std::uint64_t v, bool punti) {
    char cifre[24];
    char* fine = std::to_chars(cifre, cifre + sizeof cifre, v).ptr;
    auto n = static_cast<size_t>(fine - cifre);
    for (size_t i = 0; i < n; ++i) {
        if (punti && i > 0 && (n - i) % 3 == 0)
            fuori += '.';
        fuori += cifre[i];
    }
}

} // namespace

void appendiimporto(std::string& fuori, double x, Formato formato, bool punti) {
    int n = formato.decimali();
    double ax = std::fabs(x);
    if (!(ax * potenze[static_cast<size_t>(n)] < limiteesatto)) {
        // Large, infinite or not a number: the general writer.
        std::string testo = testoimporto(x, formato);
        testo.pop_back();
        for (char c : testo)
            if (punti || c != '.')
                fuori += c;
        return;
    }
    std::uint64_t q = arrotonda(ax, n);
    std::uint64_t scala = potenzeintere[static_cast<size_t>(n)];
    std::uint64_t frazione = q % scala;
    if (x < 0 && q != 0)
        fuori += '-';
    appendicifre(fuori, q / scala, punti);
    if (frazione == 0)
        return;
    char cifre[16];
    int k = n;
    while (frazione % 10 == 0) {
        frazione /= 10;
        --k;
    }
    for (int i = k - 1; i >= 0; --i) {
        cifre[i] = static_cast<char>('0' + frazione % 10);
        frazione /= 10;
    }
    fuori += ',';
    fuori.append(cifre, static_cast<size_t>(k));
}

void appendinumero(std::string& fuori, double x) {
    char cifre[400];
    double ax = std::fabs(x);
    auto modo = ax == 0 || (ax >= 1e-6 && ax < 1e21) ? std::chars_format::fixed
                                                     : std::chars_format::scientific;
    char* fine = std::to_chars(cifre, cifre + sizeof cifre, x, modo).ptr;
    fuori.append(cifre, static_cast<size_t>(fine - cifre));
}

} // namespace cambiolo
