// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rivalutazione.h"

#include "importo.h"
#include "indiciistat.h"
#include "naturale.h"
#include "valute.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace cambiolo {

namespace {

// The annual table has Istat's published coefficients to 2015 values, and the ones derived
// from them to 2025 values for every year.
constexpr int annopubblicato = 2015;
constexpr int annoderivato = 2025;

// Beyond this no amount is revalued: its cents could not be written exactly.
constexpr double importomassimo = 1e15;

// A decimal read off a double: `cifre` x 10^`esponente`.
struct Decimale {
    // Set for a value below zero; `cifre` then holds the magnitude's digits.
    bool negativo = false;
    std::uint64_t cifre = 0;
    int esponente = 0;
};

// The shortest decimal that reads back as x: what the user typed, not the binary neighbour
// (1234,56 rather than 1234,55999999999994543...). |x| must be below importomassimo.
Decimale decimaledi(double x) {
    // The scientific form is the shortest text that reads back as x, one digit before the point,
    // so it fits well within forty characters.
    std::array<char, 40> testo{};
    auto fine =
        std::to_chars(testo.data(), testo.data() + testo.size(), x, std::chars_format::scientific)
            .ptr;
    Decimale d;
    const char* p = testo.data();
    if (*p == '-') {
        d.negativo = true;
        ++p;
    }
    // Starts at -1 because the first digit stands before the point. For 1234,56 the text is
    // "1.23456e+03": the digits give 123456, five follow the first, and the exponent is 3 - 5 =
    // -2, so 123456 × 10^-2.
    int cifredopo = -1; // digits after the first one
    for (; p < fine && *p != 'e'; ++p) {
        if (*p == '.')
            continue;
        d.cifre = d.cifre * 10 + static_cast<std::uint64_t>(*p - '0');
        ++cifredopo;
    }
    // p is on the 'e', so atoi reads the signed exponent after it ("+03" as 3).
    d.esponente = std::atoi(p + 1) - cifredopo;
    return d;
}

// A ratio of published decimals, kept exact until it is rounded once.
class Rapporto {
public:
    // Whole factors multiply the numerator at once. Divisors are only listed, because their
    // product could pass a factor's limit; `arrotondato` divides by them one at a time.
    void per(std::uint64_t f) { numeratore *= f; }
    void diviso(std::uint64_t f) { divisori.push_back(f); }
    // `cifre` may pass the 2^47 limit of a single factor, so the numerator is multiplied by the
    // high part (below 10^8) times 10^9, plus the low part (below 10^9). Each of these stays under
    // the limit.
    void per(const Decimale& d) {
        // Seventeen digits exceed a factor's limit: times the high and the low nine apart.
        Naturale alte = numeratore;
        alte *= d.cifre / 1000000000;
        alte *= 1000000000;
        numeratore *= d.cifre % 1000000000;
        numeratore += alte;
        potenza(d.esponente);
    }
    // The digits become one listed divisor, so they too must stay below
    // `Naturale::fattoremassimo`.
    void diviso(const Decimale& d) {
        diviso(d.cifre);
        potenza(-d.esponente);
    }
    // Multiplies by 10^e, or divides for a negative e.
    void potenza(int e) {
        for (; e > 0; --e)
            numeratore *= 10;
        for (; e < 0; ++e)
            divisori.push_back(10);
    }

    // The value times 10^decimali, rounded half up; nothing when it exceeds 63 bits.
    std::optional<std::int64_t> arrotondato(int decimali) const {
        Naturale n = numeratore;
        for (int i = 0; i < decimali; ++i)
            n *= 10;
        // round(n / d) = floor((2n + d) / 2d), and dividing by the factors one by one
        // rounds down the same as dividing by their product.
        Naturale d(1);
        for (auto f : divisori)
            d *= f;
        // Worked example: numerator 5 with the single divisor 2 gives d = 2, then (10 + 2) / 2 = 6
        // and 6 / 2 = 3. So 2,5 rounds up to 3.
        n *= 2;
        n += d;
        n /= 2;
        for (auto f : divisori)
            n /= f;
        return n.valore();
    }

private:
    Naturale numeratore{1};
    std::vector<std::uint64_t> divisori;
};

// Rounded half up with the sign of the value (a fall in prices gives a coefficient below 1).
std::optional<std::int64_t> arrotondato(Rapporto r, bool negativo, int decimali) {
    auto v = r.arrotondato(decimali);
    if (v && negativo)
        *v = -*v;
    return v;
}

// A one-decimal index is stored in hundredths and shown divided by ten. The ratio in
// `rapportolegale` uses the stored hundredths on both sides, so this scale cancels.
Cifra indicedi(int m) {
    const auto& i = istat::foi[static_cast<std::size_t>(m - istat::primomese)];
    return {i.decimali == 1 ? i.centesimi / 10 : i.centesimi, i.decimali};
}

std::string_view basedi(int m) {
    return istat::basi[static_cast<std::size_t>(
        istat::foi[static_cast<std::size_t>(m - istat::primomese)].base)];
}

// The coefficient of the legal method as an exact ratio, with what it is made of.
Rapporto rapportolegale(Rivalutazione& r) {
    r.indiceda = indicedi(r.da);
    r.indicea = indicedi(r.a);
    r.baseda = basedi(r.da);
    r.basea = basedi(r.a);
    Rapporto k;
    k.per(static_cast<std::uint64_t>(
        istat::foi[static_cast<std::size_t>(r.a - istat::primomese)].centesimi));
    k.diviso(static_cast<std::uint64_t>(
        istat::foi[static_cast<std::size_t>(r.da - istat::primomese)].centesimi));
    for (const auto& l : istat::raccordi) {
        if (r.da < l.mese && l.mese <= r.a) {
            // The link's base is the new one, and the base before it is the old one.
            r.raccordi.push_back({l.mese,
                                  istat::basi[static_cast<std::size_t>(l.base - 1)],
                                  istat::basi[static_cast<std::size_t>(l.base)],
                                  {l.millesimi, 3}});
            k.per(static_cast<std::uint64_t>(l.millesimi));
            k.diviso(1000);
        }
    }
    if (r.da < istat::mesetabacchi && istat::mesetabacchi <= r.a) {
        r.tabacchi = {istat::mesetabacchi, {istat::tabacchi, 4}};
        k.per(static_cast<std::uint64_t>(istat::tabacchi));
        k.diviso(10000);
    }
    return k;
}

// Published figures have three decimals; derived ones have six.
Cifra annualedi(int anno, bool pubblicato) {
    const auto& c = istat::annui[static_cast<std::size_t>(anno - istat::primoanno)];
    return pubblicato ? Cifra{c.millesimi2015, 3} : Cifra{c.milionesimi2025, 6};
}

// C(da) / C(a), exact: the published coefficients when both years have them.
Rapporto rapportostorico(Rivalutazione& r) {
    bool pubblicato = r.da <= annopubblicato && r.a <= annopubblicato;
    r.annualeda = annualedi(r.da, pubblicato);
    r.annualea = annualedi(r.a, pubblicato);
    r.annoriferimento = pubblicato ? annopubblicato : annoderivato;
    Rapporto k;
    k.per(static_cast<std::uint64_t>(r.annualeda.valore));
    k.diviso(static_cast<std::uint64_t>(r.annualea.valore));
    return k;
}

// Both ends are included.
bool dentro(int t, Periodo p) {
    return p.primo <= t && t <= p.ultimo;
}

} // namespace

// The legal method counts months and the historical method counts years. Each range spans its
// whole table, since table entries are indexed from the first month or year.
Periodo periodo(Metodo metodo) {
    if (metodo == Metodo::Legale)
        return {istat::primomese, istat::primomese + static_cast<int>(istat::foi.size()) - 1};
    return {istat::primoanno, istat::primoanno + static_cast<int>(istat::annui.size()) - 1};
}

// The checks run in order and the first that fails decides the outcome. Only currencies 0 and 1
// can be revalued. Equal da and a are accepted and give a ratio of one.
Rivalutazione rivalutazione(double importo, int valuta, Metodo metodo, int da, int a) {
    Rivalutazione r;
    r.metodo = metodo;
    r.valuta = valuta;
    r.importo = importo;
    r.da = da;
    r.a = a;
    r.periodo = periodo(metodo);
    if (valuta != 0 && valuta != 1)
        r.esito = EsitoRivalutazione::ValutaNonRivalutabile;
    else if (!dentro(da, r.periodo) || !dentro(a, r.periodo))
        r.esito = EsitoRivalutazione::FuoriPeriodo;
    else if (a < da)
        r.esito = EsitoRivalutazione::OrdineInverso;
    else if (!(std::fabs(importo) < importomassimo))
        r.esito = EsitoRivalutazione::TroppoGrande;
    if (r.esito != EsitoRivalutazione::Fatto)
        return r;

    Rapporto k = metodo == Metodo::Legale ? rapportolegale(r) : rapportostorico(r);
    Rapporto valore = k;
    if (metodo == Metodo::Legale) {
        // Only the coefficient is rounded, to three decimals, and then applied as it is.
        r.prodotto = {*k.arrotondato(5), 5};
        r.coefficiente = {*k.arrotondato(3), 3};
        // The coefficient is in thousandths, so subtracting 1000 gives the change in tenths of a
        // percent: 1,234 gives 234, shown as 23,4%.
        r.variazione = {r.coefficiente.valore - 1000, 1};
        valore = Rapporto();
        valore.per(static_cast<std::uint64_t>(r.coefficiente.valore));
        valore.diviso(1000);
    } else {
        // In the historical method the amount uses the exact ratio k, so the six-decimal
        // coefficient is for display only.
        r.prodotto = {*k.arrotondato(6), 6};
        r.coefficiente = r.prodotto;
        Rapporto variazione;
        // Worked example: coefficients 2,000 and 1,600 give 400 / 1600 × 100 = 25, stored as 250
        // at one decimal. `calo` marks a coefficient below one, which shows as a negative change.
        bool calo = r.annualeda.valore < r.annualea.valore;
        variazione.per(
            static_cast<std::uint64_t>(std::abs(r.annualeda.valore - r.annualea.valore)));
        variazione.diviso(static_cast<std::uint64_t>(r.annualea.valore));
        variazione.per(100);
        r.variazione = {*arrotondato(variazione, calo, 1), 1};
    }

    // Lire are revalued first and turned into euro last, with nothing rounded in between.
    Decimale d = decimaledi(importo);
    if (d.esponente < -40)
        return r; // below a millionth of a cent whatever the coefficient: 0
    // `valore` already holds the coefficient, so this multiplies the amount into the same exact
    // ratio.
    valore.per(d);
    // The exchange rate is divided in as a decimal too, so the single rounding to cents covers the
    // conversion as well.
    if (valuta == 1)
        valore.diviso(decimaledi(valute[1].cambio));
    auto centesimi = arrotondato(valore, d.negativo, 2);
    // Cents beyond 2^53 could not be written exactly through a double.
    if (!centesimi || std::abs(*centesimi) > (std::int64_t{1} << 53))
        r.esito = EsitoRivalutazione::TroppoGrande;
    else
        r.centesimi = *centesimi;
    return r;
}

// One point per year, with the last step cut short to reach a. For example, 30 months from da give
// points at da, da+12, da+24 and da+30. Each point is revalued from da, so the first point is the
// amount itself. Any failure empties the whole series, including a < da, which fails at the second
// point.
std::vector<std::pair<int, std::int64_t>> andamento(double importo, int valuta, Metodo metodo,
                                                    int da, int a) {
    std::vector<std::pair<int, std::int64_t>> punti;
    int passo = metodo == Metodo::Legale ? 12 : 1;
    for (int t = da;; t = std::min(t + passo, a)) {
        auto r = rivalutazione(importo, valuta, metodo, da, t);
        if (r.esito != EsitoRivalutazione::Fatto)
            return {};
        punti.emplace_back(t, r.centesimi);
        if (t == a)
            return punti;
    }
}

namespace {

// Only ASCII digits are accepted, and an empty text is refused.
bool cifre(std::string_view t) {
    for (char c : t)
        if (c < '0' || c > '9')
            return false;
    return !t.empty();
}

// No overflow check; both callers pass at most four digits.
int numero(std::string_view t) {
    int n = 0;
    for (char c : t)
        n = n * 10 + (c - '0');
    return n;
}

constexpr std::array<std::string_view, 12> nomimesi = {
    "gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
    "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

} // namespace

// Exactly four digits; "0999" reads as 999. Whether the year falls in a table is checked later, by
// `rivalutazione`.
std::optional<int> leggianno(std::string_view testo) {
    if (testo.size() != 4 || !cifre(testo))
        return std::nullopt;
    return numero(testo);
}

// Only "YYYY-MM" with a two-digit month from 01 to 12 is accepted: "2001-3" is refused by its
// length.
std::optional<int> leggimese(std::string_view testo) {
    if (testo.size() != 7 || testo[4] != '-')
        return std::nullopt;
    auto anno = leggianno(testo.substr(0, 4));
    if (!anno || !cifre(testo.substr(5)))
        return std::nullopt;
    int n = numero(testo.substr(5));
    if (n < 1 || n > 12)
        return std::nullopt;
    return mese(*anno, n);
}

std::string testocifra(Cifra c) {
    static constexpr std::array<double, 10> potenze = {1,   1e1, 1e2, 1e3, 1e4,
                                                       1e5, 1e6, 1e7, 1e8, 1e9};
    // Clamped so that it can index `potenze`.
    int decimali = std::clamp(c.decimali, 0, 9);
    std::string testo =
        applicaformato(static_cast<double>(c.valore) / potenze[static_cast<std::size_t>(decimali)],
                       creaformato(decimali));
    // The pattern drops trailing zeros; a published figure keeps all its decimals.
    auto virgola = testo.find(',');
    // Pads to the stated decimals: {12340, 3} formats as "12,34" and gains one zero, giving
    // "12,340".
    testo.append(static_cast<std::size_t>(decimali) - (testo.size() - virgola - 1), '0');
    if (decimali == 0)
        testo.pop_back();
    return testo;
}

std::string testoeuro(std::int64_t centesimi) {
    return testocifra({centesimi, 2});
}

// Out-of-range numbers clamp to gennaio or dicembre instead of reading past the array.
std::string_view nomemese(int numero) {
    return nomimesi[static_cast<std::size_t>(std::clamp(numero, 1, 12) - 1)];
}

std::string testomese(int m) {
    return std::string(nomemese(numerodi(m))) + " " + std::to_string(annodi(m));
}

std::string testodata(int t, Metodo metodo) {
    return metodo == Metodo::Legale ? testomese(t) : std::to_string(t);
}

std::string testoperiodo(Periodo p, Metodo metodo) {
    if (metodo == Metodo::Storico)
        return "dal " + std::to_string(p.primo) + " al " + std::to_string(p.ultimo);
    std::string fine = testomese(p.ultimo);
    // "ad" before a vowel: ad agosto, ad aprile, ad ottobre.
    bool vocale = std::string_view("aeiou").find(fine.front()) != std::string_view::npos;
    return "da " + testomese(p.primo) + (vocale ? " ad " : " a ") + fine;
}

namespace {

// An amount as given, with all its decimals and no margin: "2.500.000", "1.936,27".
std::string testovalore(double x) {
    std::string t = testoimporto(x, creaformato(9));
    t.pop_back();
    return t;
}

std::string testoultimo(const Rivalutazione& r) {
    return r.metodo == Metodo::Legale ? "ultimo mese " + testomese(r.periodo.ultimo)
                                      : "ultimo anno " + std::to_string(r.periodo.ultimo);
}

} // namespace

// Label and value rows for the statement. There are none unless the outcome is `Fatto`. For the
// legal method, the linking rows appear only when the period crossed them.
std::vector<std::pair<std::string, std::string>> prospetto(const Rivalutazione& r) {
    std::vector<std::pair<std::string, std::string>> righe;
    if (r.esito != EsitoRivalutazione::Fatto)
        return righe;
    const bool lire = r.valuta == 1;
    const std::string codice(valute[static_cast<std::size_t>(r.valuta)].codice);
    const std::string importo = testovalore(r.importo);
    righe.emplace_back("EUR", testoeuro(r.centesimi));
    righe.emplace_back("Coefficiente", testocifra(r.coefficiente));
    std::string conversione = lire ? " / " + testovalore(valute[1].cambio) : "";
    if (r.metodo == Metodo::Legale) {
        righe.emplace_back("Metodo", "rivalutazione monetaria (indice FOI senza tabacchi)");
        righe.emplace_back("Importo", importo + " " + codice);
        righe.emplace_back("Da", testomese(r.da) + ", indice " + testocifra(r.indiceda) +
                                     " (base " + std::string(r.baseda) + ")");
        righe.emplace_back("A", testomese(r.a) + ", indice " + testocifra(r.indicea) + " (base " +
                                    std::string(r.basea) + ")");
        std::string calcolo = testocifra(r.indicea) + " / " + testocifra(r.indiceda);
        for (const auto& l : r.raccordi) {
            righe.emplace_back("Raccordo", testocifra(l.coefficiente) + " da " + testomese(l.mese) +
                                               " (base " + std::string(l.basevecchia) + " a base " +
                                               std::string(l.basenuova) + ")");
            calcolo += " × " + testocifra(l.coefficiente);
        }
        if (r.tabacchi) {
            righe.emplace_back("Raccordo tabacchi", testocifra(r.tabacchi->second) + " da " +
                                                        testomese(r.tabacchi->first) +
                                                        " (indice senza tabacchi)");
            calcolo += " × " + testocifra(r.tabacchi->second);
        }
        righe.emplace_back("Calcolo", calcolo + " = " + testocifra(r.prodotto) +
                                          ", arrotondato a " + testocifra(r.coefficiente));
    } else {
        righe.emplace_back("Metodo", "valore della moneta: solo informativo, non è una "
                                     "rivalutazione legale");
        righe.emplace_back("Importo", importo + " " + codice);
        std::string valori = " (in valori del " + std::to_string(r.annoriferimento) + ")";
        righe.emplace_back("Da", std::to_string(r.da) + ", coefficiente " +
                                     testocifra(r.annualeda) + valori);
        righe.emplace_back("A", std::to_string(r.a) + ", coefficiente " + testocifra(r.annualea) +
                                    valori);
        righe.emplace_back("Calcolo", testocifra(r.annualeda) + " / " + testocifra(r.annualea) +
                                          " = " + testocifra(r.coefficiente) +
                                          " (non arrotondato nel calcolo)");
    }
    righe.emplace_back("Variazione", testocifra(r.variazione) + "%");
    // The historical result multiplies by the exact ratio, not by the rounded coefficient, so that
    // ratio is what is shown.
    std::string fattore = r.metodo == Metodo::Legale
                              ? testocifra(r.coefficiente)
                              : testocifra(r.annualeda) + " / " + testocifra(r.annualea);
    righe.emplace_back("Risultato", importo + " × " + fattore + conversione + " = " +
                                        testoeuro(r.centesimi) + " EUR" +
                                        (lire ? " (lire rivalutate, poi convertite)" : ""));
    // The source depends on the method, and for the historical one on whether published or derived
    // coefficients were used.
    righe.emplace_back("Fonte", (r.metodo == Metodo::Legale
                                     ? "Istat, indici FOI e coefficienti di raccordo; "
                                 : r.annoriferimento == annoderivato
                                     ? "Istat, Il valore della moneta in Italia (coefficienti in "
                                       "valori del 2025 calcolati dagli indici FOI); "
                                     : "Istat, Il valore della moneta in Italia; ") +
                                    testoultimo(r));
    return righe;
}

} // namespace cambiolo
