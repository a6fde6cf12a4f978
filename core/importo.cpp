// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "importo.h"

#include "cifre.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace cambiolo {

namespace {

bool cifra(char c) {
    return c >= '0' && c <= '9';
}
bool spazio(char c) {
    return c == ' ' || c == '\t';
}

// A number split into its parts, as plain ASCII digits, ready for std::from_chars.
struct Numero {
    bool negativo = false;
    std::string intera;
    std::string frazione;
    std::string esponente; // with its sign, empty when there is none
};

double valoredi(const Numero& n) {
    std::string testo = n.intera + "." + n.frazione;
    if (!n.esponente.empty())
        testo += "e" + n.esponente;
    double valore = 0;
    auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    (void)fine;
    if (errore == std::errc::result_out_of_range) {
        // from_chars leaves the value alone: tell overflow from underflow by the magnitude.
        auto primacifra = (n.intera + n.frazione).find_first_not_of('0');
        long cifreintere = static_cast<long>(n.intera.size());
        long potenza = primacifra < n.intera.size()
                           ? cifreintere - static_cast<long>(primacifra)
                           : -static_cast<long>(primacifra - n.intera.size());
        // An exponent too long for a long saturates; the digits' own power, bounded by the
        // text's length, moves across so the comparison cannot overflow.
        long esponente = std::strtol(n.esponente.c_str(), nullptr, 10);
        valore = esponente > -potenza ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return n.negativo ? -valore : valore;
}

// Reads an exponent ("E", optional sign, digits) at i; leaves i alone when there is none.
void leggiesponente(std::string_view t, size_t& i, Numero& n) {
    if (i >= t.size() || (t[i] != 'E' && t[i] != 'e'))
        return;
    size_t j = i + 1;
    std::string esponente;
    if (j < t.size() && (t[j] == '+' || t[j] == '-'))
        esponente += t[j++];
    size_t inizio = j;
    while (j < t.size() && cifra(t[j]))
        esponente += t[j++];
    if (j == inizio)
        return;
    n.esponente = esponente;
    i = j;
}

bool leggisegno(std::string_view t, size_t& i) {
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        return t[i++] == '-';
    return false;
}

// The integer digits of an amount, with optional thousands dots between groups of three.
// Stops at the first character that does not fit; the caller checks what is left.
void leggiintera(std::string_view t, size_t& i, std::string& cifre) {
    size_t inizio = i;
    while (i < t.size() && cifra(t[i]))
        cifre += t[i++];
    if (i == inizio || i - inizio > 3)
        return;
    while (i + 3 < t.size() && t[i] == '.' && cifra(t[i + 1]) && cifra(t[i + 2]) &&
           cifra(t[i + 3])) {
        cifre.append(t.substr(i + 1, 3));
        i += 4;
    }
}

// The largest double has 309 integer digits; the decimals shown are a single digit.
constexpr size_t cifremassime = 320 + 10;

// Writes |x| rounded to n decimals into `buffer`, ties away from zero: to_chars and "%.*f"
// round exact ties to even. Returns the end of the digits.
char* cifrearrotondate(double ax, int n, char* buffer) {
    static constexpr double potenze[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    double scala = 2 * potenze[n];
    double p = ax * scala;
    if (p < 9007199254740992.0 && std::fma(ax, scala, -p) == 0 && std::fmod(p, 2.0) == 1.0)
        ax = std::nextafter(ax, std::numeric_limits<double>::infinity());
    return std::to_chars(buffer, buffer + cifremassime, ax, std::chars_format::fixed, n).ptr;
}

} // namespace

Formato creaformato(int decimali) {
    return Formato(decimali);
}

std::string applicaformato(double x, Formato formato) {
    char cifre[cifremassime];
    std::string_view t(
        cifre,
        static_cast<size_t>(cifrearrotondate(std::fabs(x), formato.decimali(), cifre) - cifre));
    auto punto = std::min(t.find('.'), t.size());
    std::string_view intera = t.substr(0, punto);
    std::string_view frazione = t.substr(std::min(punto + 1, t.size()));
    while (!frazione.empty() && frazione.back() == '0')
        frazione.remove_suffix(1);

    std::string testo;
    testo.reserve(intera.size() * 4 / 3 + frazione.size() + 3);
    bool zero = intera.find_first_not_of('0') == std::string_view::npos && frazione.empty();
    if (x < 0 && !zero)
        testo += '-';
    for (size_t i = 0; i < intera.size(); ++i) {
        if (i > 0 && (intera.size() - i) % 3 == 0)
            testo += '.';
        testo += intera[i];
    }
    testo += ',';
    testo += frazione;
    return testo;
}

std::string testoimporto(double x, Formato formato) {
    if (!std::isfinite(x))
        return "Troppo grande ";
    std::string testo = applicaformato(x, formato);
    if (testo.back() == ',')
        testo.pop_back();
    return testo + " ";
}

double leggivalore(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && spazio(t[i]))
        ++i;
    Numero n;
    n.negativo = leggisegno(t, i);
    while (i < t.size() && cifra(t[i]))
        n.intera += t[i++];
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && cifra(t[i]))
            n.frazione += t[i++];
    }
    if (n.intera.empty() && n.frazione.empty())
        return 0;
    leggiesponente(t, i, n);
    return valoredi(n);
}

std::optional<double> convertinumero(std::string_view t) {
    while (!t.empty() && spazio(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && spazio(t.back()))
        t.remove_suffix(1);
    size_t i = 0;
    Numero n;
    n.negativo = leggisegno(t, i);
    leggiintera(t, i, n.intera);
    if (i < t.size() && t[i] == ',') {
        ++i;
        while (i < t.size() && cifra(t[i]))
            n.frazione += t[i++];
    }
    if (n.intera.empty() && n.frazione.empty())
        return std::nullopt;
    leggiesponente(t, i, n);
    if (i != t.size())
        return std::nullopt;
    return valoredi(n);
}

std::string testonumero(double x) {
    assert(std::isfinite(x));
    if (x == 0)
        return "0"; // negative zero included
    auto [negativo, cifre, esponente] = cifresignificative(x);

    std::string testo = negativo ? "-" : "";
    if (esponente < -5 || esponente > 14) {
        testo += cifre.substr(0, 1);
        if (cifre.size() > 1)
            testo += "," + cifre.substr(1);
        // Two digits at least: "1E-07", "1,5E+20".
        char potenza[8] = {'0'};
        int assoluto = std::abs(esponente);
        char* fine =
            std::to_chars(potenza + (assoluto < 10 ? 1 : 0), std::end(potenza), assoluto).ptr;
        return testo + (esponente < 0 ? "E-" : "E+") +
               std::string(potenza, static_cast<size_t>(fine - potenza));
    }
    if (esponente < 0)
        return testo + "0," + std::string(static_cast<size_t>(-esponente - 1), '0') + cifre;
    auto intere = static_cast<size_t>(esponente) + 1;
    if (cifre.size() <= intere)
        return testo + cifre + std::string(intere - cifre.size(), '0');
    return testo + cifre.substr(0, intere) + "," + cifre.substr(intere);
}

} // namespace cambiolo
