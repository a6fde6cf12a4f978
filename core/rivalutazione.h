// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What an old lire or euro amount is worth in euro of a later time, by the Istat price
// indices compiled into the program (data/rivalutazione, "Fonte: Istat").
namespace cambiolo {

enum class Metodo {
    // "Rivalutazione monetaria": months, FOI index without tobacco, coefficient to 3 decimals.
    Legale,
    // "Il valore della moneta": years, annual coefficients; information, not a legal revaluation.
    Storico,
};

enum class EsitoRivalutazione {
    Fatto,
    // The indices measure Italian prices: only lire and euro amounts can be revalued.
    ValutaNonRivalutabile,
    // A month or year outside the data; `periodo` says what they cover.
    FuoriPeriodo,
    // The end before the start.
    OrdineInverso,
    // The result in cents does not fit a double exactly, or the amount is not finite.
    TroppoGrande,
};

// A month as year * 12 + month - 1 (March 1986 is 1986 * 12 + 2); years are plain years.
constexpr int mese(int anno, int numero) {
    return anno * 12 + numero - 1;
}
constexpr int annodi(int m) {
    return m / 12;
}
constexpr int numerodi(int m) {
    return m % 12 + 1;
}

// A published decimal number: `valore` / 10^`decimali` (1,082 is {1082, 3}).
struct Cifra {
    std::int64_t valore = 0;
    int decimali = 0;
};

// A linking coefficient between two bases, in force from `mese`.
struct RaccordoUsato {
    int mese;
    std::string_view basevecchia;
    std::string_view basenuova;
    Cifra coefficiente;
};

// The months (legal) or years (historical) the data cover.
struct Periodo {
    int primo;
    int ultimo;
};

struct Rivalutazione {
    EsitoRivalutazione esito = EsitoRivalutazione::Fatto;
    Metodo metodo = Metodo::Legale;
    // The currency's row (0 Euro, 1 Lire italiane) and the amount as given.
    int valuta = 0;
    double importo = 0;
    // Months or years, as the method counts.
    int da = 0;
    int a = 0;
    Periodo periodo{};

    // Legal: the two indices as published, their bases, every link used and the tobacco
    // constant when the months straddle its join (its first month without tobacco).
    Cifra indiceda, indicea;
    std::string_view baseda, basea;
    std::vector<RaccordoUsato> raccordi;
    std::optional<std::pair<int, Cifra>> tabacchi;
    // Historical: the two annual coefficients and the year whose values they are expressed in.
    Cifra annualeda, annualea;
    int annoriferimento = 0;

    // Legal: the exact product to 5 decimals, then rounded to 3, the coefficient applied.
    // Historical: the ratio to 6 decimals, shown only; the amount uses the exact ratio.
    Cifra prodotto;
    Cifra coefficiente;
    // (coefficient - 1) x 100, one decimal.
    Cifra variazione;
    // The result in euro cents, rounded half up once, at the end.
    std::int64_t centesimi = 0;
};

Periodo periodo(Metodo metodo);

// The revaluation of `importo` in the currency of row `valuta` from `da` to `a` (months or
// years, by the method). Every rounding is decided on the exact decimal values: the amount is
// taken as the shortest decimal that reads back as `importo`.
Rivalutazione rivalutazione(double importo, int valuta, Metodo metodo, int da, int a);

// What the amount is worth from the start to the end: the start, the same month of every
// later year (every year, for the historical method) and the end. Euro cents by time.
std::vector<std::pair<int, std::int64_t>> andamento(double importo, int valuta, Metodo metodo,
                                                    int da, int a);

// "1986-03" and "1986" as the command line and the sheet write them.
std::optional<int> leggimese(std::string_view testo);
std::optional<int> leggianno(std::string_view testo);

// Italian texts for the sheet, the window and the chart.
std::string testocifra(Cifra c); // {1082, 3} -> "1,082"; grouped: {1234567, 2} -> "12.345,67"
std::string testoeuro(std::int64_t centesimi); // 139702 -> "1.397,02"
std::string testomese(int m);                  // "marzo 1986"
std::string testodata(int t, Metodo metodo);   // a month's text, or a year's for Storico
std::string_view nomemese(int numero);         // 3 -> "marzo"
// The range the data cover: "da gennaio 1947 ad agosto 2026", "dal 1861 al 2025".
std::string testoperiodo(Periodo p, Metodo metodo);

// The calculation sheet ("prospetto"), a label and a value a line: the euro amount and the
// coefficient first, then the method, the amount, the period, what the coefficient is made of,
// the percentage change and the source. Only for a revaluation that was done.
std::vector<std::pair<std::string, std::string>> prospetto(const Rivalutazione& r);

} // namespace cambiolo
