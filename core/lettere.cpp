// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lettere.h"

#include "importo.h"
#include "valute.h"

#include <array>
#include <cmath>
#include <string_view>

namespace cambiolo {

namespace {

constexpr std::array<std::string_view, 20> finoaventi = {
    "",         "uno",    "due",         "tre",      "quattro",
    "cinque",   "sei",    "sette",       "otto",     "nove",
    "dieci",    "undici", "dodici",      "tredici",  "quattordici",
    "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
constexpr std::array<std::string_view, 10> decine = {
    "",          "",         "venti",    "trenta",  "quaranta",
    "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};

// The currencies' names on a cheque, in the rows' order.
constexpr std::array<std::string_view, nmonete> nomi = {"euro",
                                                        "lire",
                                                        "franchi belgi",
                                                        "marchi tedeschi",
                                                        "pesete spagnole",
                                                        "franchi francesi",
                                                        "sterline irlandesi",
                                                        "franchi lussemburghesi",
                                                        "fiorini olandesi",
                                                        "scellini austriaci",
                                                        "escudi portoghesi",
                                                        "marchi finlandesi"};

bool iniziaconvocale(std::string_view parola) {
    // Only "uno", "undici", "otto" and "ottanta" start with a vowel among the parts that follow
    // tens or hundreds.
    return !parola.empty() && (parola.front() == 'u' || parola.front() == 'o');
}

// 1 to 999 as a word. A ten drops its last vowel before "uno" and "otto" (ventuno, trentotto);
// "cento" drops it only before "otto" and "ottanta" (centotto, centottanta, but centouno).
std::string finoamille(unsigned n) {
    std::string parola;
    unsigned centinaia = n / 100;
    unsigned resto = n % 100;
    std::string_view coda = resto < 20 ? finoaventi[resto] : decine[resto / 10];
    if (centinaia > 0) {
        if (centinaia > 1)
            parola += finoaventi[centinaia];
        parola += "cento";
        bool ottoottanta = resto == 8 || (resto >= 80 && resto < 90);
        if (ottoottanta)
            parola.pop_back();
    }
    if (resto >= 20) {
        std::string_view unita = finoaventi[resto % 10];
        parola += coda;
        if (iniziaconvocale(unita))
            parola.pop_back();
        parola += unita;
    } else {
        parola += coda;
    }
    return parola;
}

} // namespace

std::string numeroinlettere(std::uint64_t n) {
    if (n == 0)
        return "zero";
    auto miliardi = static_cast<unsigned>(n / 1'000'000'000);
    auto milioni = static_cast<unsigned>(n / 1'000'000 % 1000);
    auto migliaia = static_cast<unsigned>(n / 1000 % 1000);
    auto unita = static_cast<unsigned>(n % 1000);

    std::string parola;
    if (miliardi == 1)
        parola += "unmiliardo";
    else if (miliardi > 1)
        parola += finoamille(miliardi) + "miliardi";
    if (milioni == 1)
        parola += "unmilione";
    else if (milioni > 1)
        parola += finoamille(milioni) + "milioni";
    if (migliaia == 1)
        parola += "mille";
    else if (migliaia > 1)
        parola += finoamille(migliaia) + "mila";
    parola += finoamille(unita);
    // A compound that ends in "tre" takes the accent (ventitré, milletré); "tre" alone does not.
    if (parola.size() > 3 && parola.ends_with("tre"))
        parola.replace(parola.size() - 1, 1, "\xC3\xA9"); // é
    return parola;
}

bool haicentesimi(int valuta) {
    static constexpr std::array<bool, nmonete> centesimi = {true, false, false, true, false, true,
                                                            true, false, true,  true, false, true};
    return centesimi[static_cast<size_t>(valuta)];
}

Lettere inlettere(double importo, int valuta) {
    if (!std::isfinite(importo))
        return {Lettere::troppogrande, {}};
    bool centesimi = haicentesimi(valuta);
    // The digits as the rows round them, ties away from zero.
    std::string cifre = applicaformato(importo, Formato(centesimi ? 2 : 0));
    if (cifre.front() == '-')
        return {Lettere::negativo, {}};
    auto virgola = cifre.find(',');
    std::string intera;
    for (char c : cifre.substr(0, virgola))
        if (c != '.')
            intera += c;
    // Words stop at 999.999.999.999.
    if (intera.size() > 12)
        return {Lettere::troppogrande, {}};
    std::string testo(nomi[static_cast<size_t>(valuta)]);
    testo += ' ';
    testo += numeroinlettere(std::stoull(intera));
    if (centesimi) {
        std::string frazione = cifre.substr(virgola + 1);
        frazione.resize(2, '0');
        testo += '/' + frazione;
    }
    return {Lettere::fatto, testo};
}

} // namespace cambiolo
