// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "rivalutazione.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>

using namespace cambiolo;

namespace {

// Checks the revaluation of an amount between two months with the legal method, or between two
// years with the historical one, against published and hand-computed results. It also checks
// refusals, the period each method covers, the yearly trend, Italian formatting of figures and
// months, parsing of months and years, the explanation sheet and a cross-check data file. Each
// case calls rivalutazione with amount, currency code, method, start and end. It then reads the
// outcome, coefficient, product, cents, links and tobacco constant from the result, and prospetto
// turns that same result into labelled rows. The helper m dereferences leggimese without a check,
// so it is only given well-formed month strings.
int m(const char* testo) {
    return *leggimese(testo);
}

// Expected values come from the published examples and, for the traps, from the rule
// computed with exact fractions.
struct CasoLegale {
    const char* nome;
    double importo;
    // Currency code: 0 amounts are euro and 1 amounts are lire, which are revalued first and
    // divided by 1936,27 last; codes 3 and 5 are refused further down.
    int valuta;
    // Start and end months as text, turned into month codes through m.
    const char* da;
    const char* a;
    std::int64_t coefficiente; // thousandths
    std::int64_t prodotto;     // the exact product to 5 decimals
    // Expected result in euro cents, so 1015000 is 10.150,00 EUR and a lire amount is already
    // converted.
    std::int64_t centesimi;
};

// Each CasoLegale becomes one test, named by the generator at the end of the instantiation.
class Legale : public testing::TestWithParam<CasoLegale> {};

TEST_P(Legale, FollowsTheRuleToTheCent) {
    const auto& c = GetParam();
    auto r = rivalutazione(c.importo, c.valuta, Metodo::Legale, m(c.da), m(c.a));
    ASSERT_EQ(r.esito, EsitoRivalutazione::Fatto);
    EXPECT_EQ(r.coefficiente.valore, c.coefficiente);
    EXPECT_EQ(r.coefficiente.decimali, 3);
    // The unrounded chain product keeps 5 decimals and is then rounded half up to 3. For example
    // 224503 (2,24503) gives the coefficient 2245, and the exact tie 124950 gives 1250.
    EXPECT_EQ(r.prodotto.valore, c.prodotto);
    EXPECT_EQ(r.centesimi, c.centesimi);
    // The change is the coefficient minus one in the same thousandths, so 1015 gives 15, that is
    // 1,5%.
    EXPECT_EQ(r.variazione.valore, c.coefficiente - 1000);
}

// Worked through Example 1: 10000 × 1,015 = 10.150,00, that is 1015000 cents. For lire: 2500000 ×
// 1,082 / 1936,27 = 1397,02, that is 139702. The half-cent case 1 × 1,015 rounds 101,5 cents up to
// 102, and -1 rounds away from zero to -102.
INSTANTIATE_TEST_SUITE_P(
    Rivalutazione, Legale,
    testing::Values(
        // The public examples.
        CasoLegale{"Example1_10000EuroOneYear", 10000, 0, "2006-01", "2007-01", 1015, 101501,
                   1015000},
        CasoLegale{"Example2_FourLinksAndTobacco", 1000, 0, "1986-03", "2011-03", 2245, 224503,
                   224500},
        CasoLegale{"Example3_OneLink", 1000, 0, "1993-01", "1996-06", 1162, 116219, 116200},
        CasoLegale{"Example4_FromTheLastMonthWithTobacco", 1000, 0, "1992-01", "2015-01", 1701,
                   170140, 170100},
        CasoLegale{"Example4_FromTheFirstMonthWithoutTobacco", 1000, 0, "1992-02", "2015-01", 1697,
                   169697, 169700},
        CasoLegale{"CurrentRuleNotThePre2011One", 1000, 0, "1980-06", "2008-06", 4404, 440390,
                   440400},
        // The tobacco join from both sides, and the first month of every kind of link.
        CasoLegale{"AcrossTheTobaccoJoinOnly", 1000, 0, "1992-01", "1992-02", 1003, 100262, 100300},
        CasoLegale{"UpToTheLastMonthWithTobacco", 1000, 0, "1991-12", "1992-01", 1008, 100777,
                   100800},
        CasoLegale{"IntoTheFirstLinkedBase", 1000, 0, "1966-12", "1967-01", 1003, 100256, 100300},
        CasoLegale{"IntoTheLatestBase", 1000, 0, "2025-12", "2026-01", 1003, 100317, 100300},
        CasoLegale{"FromTwoDecimalsToOne", 1000, 0, "1961-12", "1962-01", 1009, 100904, 100900},
        // Every base change and the join: the earliest month to the latest.
        CasoLegale{"EarliestToLatestMonth", 1, 0, "1947-01", "2026-08", 60875, 6087504, 6088},
        CasoLegale{"SameMonthIsOne", 1234.56, 0, "2010-05", "2010-05", 1000, 100000, 123456},
        CasoLegale{"SameEarliestMonth", 1, 0, "1947-01", "1947-01", 1000, 100000, 100},
        CasoLegale{"SameLatestMonth", 1, 0, "2026-08", "2026-08", 1000, 100000, 100},
        CasoLegale{"FallingPricesGiveBelowOne", 1000, 0, "2014-01", "2015-01", 993, 99254, 99300},
        // Lire: revalued first, divided by 1936,27 last.
        CasoLegale{"LireToEuro", 2500000, 1, "1993-01", "1995-01", 1082, 108211, 139702},
        CasoLegale{"LireBeforeTheEuro", 1000000, 1, "1985-01", "2001-12", 2031, 203086, 104892},
        // The traps: an exact tie the doubles put below the half, the euro equivalent rounded
        // too early (1.739,18 and 115,95), a half cent the double of 1,015 hides.
        CasoLegale{"ExactTieInTheCoefficientRoundsUp", 1000, 0, "2012-01", "2025-07", 1250, 124950,
                   125000},
        CasoLegale{"AnotherExactTieRoundsUp", 1000, 0, "1986-12", "1991-07", 1300, 129950, 130000},
        CasoLegale{"LireNotRoundedBeforeRevaluing", 1500000, 1, "1986-03", "2011-03", 2245, 224503,
                   173917},
        CasoLegale{"SmallLireNotRoundedBeforeRevaluing", 100000, 1, "1986-03", "2011-03", 2245,
                   224503, 11594},
        CasoLegale{"HalfCentRoundsUp", 1, 0, "2006-01", "2007-01", 1015, 101501, 102},
        CasoLegale{"DecimalAmountTakenAsTyped", 0.1, 0, "2006-01", "2007-01", 1015, 101501, 10},
        CasoLegale{"NegativeAmountRoundsAwayFromZero", -1, 0, "2006-01", "2007-01", 1015, 101501,
                   -102},
        CasoLegale{"ZeroLire", 0, 1, "1980-01", "2020-01", 5240, 523962, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

// A span across four base changes and the tobacco join. raccordi lists each link with its first
// month and its old and new base labels. tabacchi pairs the join month with its constant in
// ten-thousandths, so 10009 is 1,0009.
TEST(Legale, NamesEveryLinkAndTheTobaccoConstant) {
    auto r = rivalutazione(1000, 0, Metodo::Legale, m("1986-03"), m("2011-03"));
    ASSERT_EQ(r.raccordi.size(), 4u);
    EXPECT_EQ(r.raccordi[0].mese, m("1990-01"));
    EXPECT_EQ(r.raccordi[0].basevecchia, "1985=100");
    EXPECT_EQ(r.raccordi[0].basenuova, "1989=100");
    EXPECT_EQ(r.raccordi[3].coefficiente.valore, 1373);
    ASSERT_TRUE(r.tabacchi);
    EXPECT_EQ(r.tabacchi->first, m("1992-02"));
    EXPECT_EQ(r.tabacchi->second.valore, 10009);
    // indiceda and indicea are the raw indices at the two months, written with a comma decimal.
    EXPECT_EQ(testocifra(r.indiceda), "105,1");
    EXPECT_EQ(testocifra(r.indicea), "101,9");
    EXPECT_EQ(r.baseda, "1985=100");
    EXPECT_EQ(r.basea, "2010=100");
}

// Both months sit in one base and after the February 1992 join, so nothing is listed and tabacchi
// is empty.
TEST(Legale, NoLinkOrTobaccoInsideOneBase) {
    auto r = rivalutazione(1000, 0, Metodo::Legale, m("1993-02"), m("1995-12"));
    EXPECT_TRUE(r.raccordi.empty());
    EXPECT_FALSE(r.tabacchi);
}

struct CasoRifiuto {
    const char* nome;
    double importo;
    int valuta;
    Metodo metodo;
    // Month codes from mese() for the legal method, plain years for the historical one.
    int da;
    int a;
    EsitoRivalutazione esito;
};

class Rifiuti : public testing::TestWithParam<CasoRifiuto> {};

TEST_P(Rifiuti, SayWhyAndTheRangeCovered) {
    const auto& c = GetParam();
    auto r = rivalutazione(c.importo, c.valuta, c.metodo, c.da, c.a);
    EXPECT_EQ(r.esito, c.esito);
    // A refused result still carries the period of the requested method, and prospetto of it has
    // no rows.
    EXPECT_EQ(r.periodo.primo, periodo(c.metodo).primo);
    EXPECT_TRUE(prospetto(r).empty());
}

// The boundary cases are one month or year just beyond periodo's range, an end before the start,
// and three TroppoGrande amounts: 1e16, NaN, and 9e14 over the whole historical span. A
// non-revaluable currency is refused before the dates are looked at.
INSTANTIATE_TEST_SUITE_P(
    Rivalutazione, Rifiuti,
    testing::Values(CasoRifiuto{"MarksAreNotItalianPrices", 1000, 3, Metodo::Legale, mese(1990, 1),
                                mese(2000, 1), EsitoRivalutazione::ValutaNonRivalutabile},
                    CasoRifiuto{"FrancsNeitherHistorically", 1000, 5, Metodo::Storico, 1990, 2000,
                                EsitoRivalutazione::ValutaNonRivalutabile},
                    CasoRifiuto{"MonthBeforeTheData", 1000, 0, Metodo::Legale, mese(1946, 12),
                                mese(2000, 1), EsitoRivalutazione::FuoriPeriodo},
                    CasoRifiuto{"MonthAfterTheData", 1000, 0, Metodo::Legale, mese(2000, 1),
                                mese(2026, 9), EsitoRivalutazione::FuoriPeriodo},
                    CasoRifiuto{"YearBeforeTheData", 1000, 1, Metodo::Storico, 1860, 2000,
                                EsitoRivalutazione::FuoriPeriodo},
                    CasoRifiuto{"YearAfterTheData", 1000, 1, Metodo::Storico, 2000, 2026,
                                EsitoRivalutazione::FuoriPeriodo},
                    CasoRifiuto{"EndBeforeStart", 1000, 0, Metodo::Legale, mese(2000, 2),
                                mese(2000, 1), EsitoRivalutazione::OrdineInverso},
                    CasoRifiuto{"EndYearBeforeStart", 1000, 0, Metodo::Storico, 2001, 2000,
                                EsitoRivalutazione::OrdineInverso},
                    CasoRifiuto{"AmountTooLarge", 1e16, 0, Metodo::Legale, mese(2000, 1),
                                mese(2001, 1), EsitoRivalutazione::TroppoGrande},
                    CasoRifiuto{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0,
                                Metodo::Legale, mese(2000, 1), mese(2001, 1),
                                EsitoRivalutazione::TroppoGrande},
                    CasoRifiuto{"CentsBeyondExactDoubles", 9e14, 0, Metodo::Storico, 1861, 2025,
                                EsitoRivalutazione::TroppoGrande}),
    [](const auto& info) { return std::string(info.param.nome); });

// These are the bounds the out-of-period refusals sit just outside: 1946-12 and 2026-09 for
// months, 1860 and 2026 for years.
TEST(Periodo, CoversTheDataShipped) {
    EXPECT_EQ(periodo(Metodo::Legale).primo, mese(1947, 1));
    EXPECT_EQ(periodo(Metodo::Legale).ultimo, mese(2026, 8));
    EXPECT_EQ(periodo(Metodo::Storico).primo, 1861);
    EXPECT_EQ(periodo(Metodo::Storico).ultimo, 2025);
}

struct CasoStorico {
    const char* nome;
    double importo;
    int valuta;
    int da;
    int a;
    std::int64_t coefficiente; // millionths, shown only
    std::int64_t variazione;   // tenths of a percent
    std::int64_t centesimi;
};

class Storico : public testing::TestWithParam<CasoStorico> {};

// The coefficient is the ratio of two annual coefficients kept at 6 decimals, and the change is in
// tenths of a percent. So 1248248 (1,248248) gives 248, that is 24,8%. The cents come from the
// exact ratio: 100000 lire × 1,248248 / 1936,27 ≈ 64,466, giving 6447.
TEST_P(Storico, RatioOfTheAnnualCoefficients) {
    const auto& c = GetParam();
    auto r = rivalutazione(c.importo, c.valuta, Metodo::Storico, c.da, c.a);
    ASSERT_EQ(r.esito, EsitoRivalutazione::Fatto);
    EXPECT_EQ(r.coefficiente.valore, c.coefficiente);
    EXPECT_EQ(r.coefficiente.decimali, 6);
    EXPECT_EQ(r.variazione.valore, c.variazione);
    EXPECT_EQ(r.centesimi, c.centesimi);
}

// In WholeRange, 11324,073823 minus one is 11323,073823, that is 1132307,38% or 11323074 tenths. A
// coefficient below one, 856338, gives a negative change of -144.
INSTANTIATE_TEST_SUITE_P(
    Rivalutazione, Storico,
    testing::Values(
        // Example 5: the exact ratio, not 1,248, gives 64,47 rather than 64,45.
        CasoStorico{"Example5_LireOf2002In2014", 100000, 1, 2002, 2014, 1248248, 248, 6447},
        // Public pages give 8511 to 8514, and "about 7500 times" for 1901 in 2006.
        CasoStorico{"From1861To2008", 1, 0, 1861, 2008, 8511444343, 8510444, 851144},
        CasoStorico{"From1901To2006", 1, 0, 1901, 2006, 7526475239, 7525475, 752648},
        CasoStorico{"After2015TheDerivedColumn", 1000, 0, 2015, 2025, 1213917, 214, 121392},
        CasoStorico{"WholeRange", 1000, 0, 1861, 2025, 11324073823, 11323074, 1132407382},
        CasoStorico{"SameYearIsOne", 1000, 0, 2010, 2010, 1000000, 0, 100000},
        CasoStorico{"FallingPricesGiveBelowOne", 1000, 0, 1874, 1875, 856338, -144, 85634}),
    [](const auto& info) { return std::string(info.param.nome); });

// One point per year: the start month, each January after it, and the end month, each paired with
// the revalued cents. So 1993-01 to 1996-06 gives five points, and the years 2002 to 2014
// inclusive give 13. A refused currency gives no points.
TEST(Andamento, EveryYearFromStartToEnd) {
    auto punti = andamento(1000, 0, Metodo::Legale, m("1993-01"), m("1996-06"));
    ASSERT_EQ(punti.size(), 5u);
    EXPECT_EQ(punti.front(), std::make_pair(m("1993-01"), std::int64_t{100000}));
    EXPECT_EQ(punti[1].first, m("1994-01"));
    EXPECT_EQ(punti.back(), std::make_pair(m("1996-06"), std::int64_t{116200}));
    auto anni = andamento(100000, 1, Metodo::Storico, 2002, 2014);
    ASSERT_EQ(anni.size(), 13u);
    EXPECT_EQ(anni.back().second, 6447);
    EXPECT_TRUE(andamento(1000, 3, Metodo::Legale, m("1993-01"), m("1996-06")).empty());
}

// testoeuro takes cents and writes dots for thousands and two decimals after a comma. testocifra
// takes a value and its decimal count, so {10009, 4} is 1,0009 and -7 with one decimal keeps its
// leading zero.
TEST(Testi, ItalianFigures) {
    EXPECT_EQ(testoeuro(139702), "1.397,02");
    EXPECT_EQ(testoeuro(139710), "1.397,10");
    EXPECT_EQ(testoeuro(5), "0,05");
    EXPECT_EQ(testoeuro(-102), "-1,02");
    EXPECT_EQ(testocifra({1000, 3}), "1,000");
    EXPECT_EQ(testocifra({10009, 4}), "1,0009");
    EXPECT_EQ(testocifra({-7, 1}), "-0,7");
    EXPECT_EQ(testocifra({5168, 2}), "51,68");
    EXPECT_EQ(testocifra({1234567, 0}), "1.234.567");
    EXPECT_EQ(testomese(m("1986-03")), "marzo 1986");
    EXPECT_EQ(testomese(m("2026-08")), "agosto 2026");
    // Months join with "ad" before agosto and "a" before dicembre, while years use "dal" and "al".
    EXPECT_EQ(testoperiodo(periodo(Metodo::Legale), Metodo::Legale),
              "da gennaio 1947 ad agosto 2026");
    EXPECT_EQ(testoperiodo({mese(1990, 1), mese(1999, 12)}, Metodo::Legale),
              "da gennaio 1990 a dicembre 1999");
    EXPECT_EQ(testoperiodo(periodo(Metodo::Storico), Metodo::Storico), "dal 1861 al 2025");
}

struct CasoLettura {
    const char* nome;
    const char* testo;
    std::optional<int> mese;
    std::optional<int> anno;
};

class Lettura : public testing::TestWithParam<CasoLettura> {};

TEST_P(Lettura, MonthsAndYears) {
    const auto& c = GetParam();
    EXPECT_EQ(leggimese(c.testo), c.mese);
    EXPECT_EQ(leggianno(c.testo), c.anno);
}

// Only four digits, a dash and a two-digit month from 01 to 12 form a month, and only four digits
// form a year. Single-digit months, slashes, short years, signs and empty text are rejected by
// both parsers.
INSTANTIATE_TEST_SUITE_P(
    Rivalutazione, Lettura,
    testing::Values(CasoLettura{"Month", "1986-03", mese(1986, 3), std::nullopt},
                    CasoLettura{"December", "2025-12", mese(2025, 12), std::nullopt},
                    CasoLettura{"Year", "1861", std::nullopt, 1861},
                    CasoLettura{"MonthZero", "1986-00", std::nullopt, std::nullopt},
                    CasoLettura{"MonthThirteen", "1986-13", std::nullopt, std::nullopt},
                    CasoLettura{"OneDigitMonth", "1986-3", std::nullopt, std::nullopt},
                    CasoLettura{"Slash", "1986/03", std::nullopt, std::nullopt},
                    CasoLettura{"ShortYear", "86", std::nullopt, std::nullopt},
                    CasoLettura{"Sign", "+986", std::nullopt, std::nullopt},
                    CasoLettura{"Empty", "", std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Prospetto, LireSheetInOrder) {
    auto righe = prospetto(rivalutazione(2500000, 1, Metodo::Legale, m("1993-01"), m("1995-01")));
    // The first two rows are fixed as the euro result and the rounded coefficient. The other rows
    // are found by searching the joined text.
    ASSERT_GE(righe.size(), 8u);
    EXPECT_EQ(righe[0], std::make_pair(std::string("EUR"), std::string("1.397,02")));
    EXPECT_EQ(righe[1], std::make_pair(std::string("Coefficiente"), std::string("1,082")));
    // Each row is joined as label, tab, value and newline, so an expected row can be searched as
    // one substring.
    std::string testo;
    for (const auto& [etichetta, valore] : righe)
        testo += etichetta + "\t" + valore + "\n";
    EXPECT_NE(testo.find("Da\tgennaio 1993, indice 102,3 (base 1992=100)\n"), std::string::npos);
    EXPECT_NE(testo.find("Calcolo\t110,7 / 102,3 = 1,08211, arrotondato a 1,082\n"),
              std::string::npos);
    // The lire result line shows the amount times the coefficient over 1.936,27. It is matched
    // without its trailing newline, and the whole sheet is printed on failure.
    EXPECT_NE(testo.find("Risultato\t2.500.000 × 1,082 / 1.936,27 = 1.397,02 EUR"),
              std::string::npos)
        << testo;
    EXPECT_NE(testo.find("Variazione\t8,2%\n"), std::string::npos);
    EXPECT_NE(testo.find("Fonte\tIstat"), std::string::npos);
    // The last month of the legal data must appear somewhere in the sheet.
    EXPECT_NE(testo.find("agosto 2026"), std::string::npos);
}

TEST(Prospetto, EveryLinkInTheCalculation) {
    std::string testo;
    for (const auto& [etichetta, valore] :
         prospetto(rivalutazione(1000, 0, Metodo::Legale, m("1986-03"), m("2011-03"))))
        testo += etichetta + "\t" + valore + "\n";
    EXPECT_NE(testo.find("Raccordo\t1,242 da gennaio 1990 (base 1985=100 a base 1989=100)\n"),
              std::string::npos)
        << testo;
    EXPECT_NE(testo.find("Raccordo tabacchi\t1,0009 da febbraio 1992"), std::string::npos);
    // The calculation lists the end index over the start index, every link coefficient in order
    // and the tobacco constant, then the 5-decimal product and its 3-decimal rounding.
    EXPECT_NE(testo.find("Calcolo\t101,9 / 105,1 × 1,242 × 1,189 × 1,141 × 1,373 × 1,0009 = "
                         "2,24503, arrotondato a 2,245\n"),
              std::string::npos);
    EXPECT_NE(testo.find("Risultato\t1.000 × 2,245 = 2.245,00 EUR\n"), std::string::npos);
}

// The historical sheet must warn that it is not a legal revaluation, and it shows Example 5's
// 64,47.
TEST(Prospetto, HistoricalSaysItIsInformationOnly) {
    auto righe = prospetto(rivalutazione(100000, 1, Metodo::Storico, 2002, 2014));
    std::string testo;
    for (const auto& [etichetta, valore] : righe)
        testo += etichetta + "\t" + valore + "\n";
    EXPECT_NE(testo.find("non è una rivalutazione legale"), std::string::npos);
    EXPECT_NE(testo.find("EUR\t64,47\n"), std::string::npos);
    EXPECT_NE(testo.find("Fonte\tIstat"), std::string::npos);
}

// Rows of the cross-check table: every monthly index checked against an independent page is
// the one compiled in, and the two published coefficients to January 2015 at 4 decimals.
TEST(Riscontri, MonthlyIndicesAsPublished) {
    // CAMBIOLO_DATI expands to a string literal that is joined with the file name, and the file
    // must open.
    std::ifstream file(CAMBIOLO_DATI "/riscontri.csv");
    ASSERT_TRUE(file);
    std::string riga;
    int controllati = 0;
    // Each row splits on commas into a type, a month, a value and the published figure. Rows of
    // any other type are skipped.
    while (std::getline(file, riga)) {
        std::stringstream campi(riga);
        std::string tipo, mesetesto, valore, pubblicato;
        std::getline(campi, tipo, ',');
        std::getline(campi, mesetesto, ',');
        std::getline(campi, valore, ',');
        std::getline(campi, pubblicato, ',');
        if (tipo != "monthly_index")
            continue;
        auto mm = leggimese(mesetesto);
        ASSERT_TRUE(mm) << riga;
        // Revaluing a month to itself makes indiceda that month's compiled index.
        auto r = rivalutazione(1, 0, Metodo::Legale, *mm, *mm);
        std::string atteso = pubblicato;
        // The file writes decimals with a dot and testocifra with a comma, so the dot is swapped
        // before comparing.
        std::replace(atteso.begin(), atteso.end(), '.', ',');
        EXPECT_EQ(testocifra(r.indiceda), atteso) << riga;
        ++controllati;
    }
    // At least one row must be checked, so an empty file or a renamed type cannot pass unnoticed.
    EXPECT_GT(controllati, 0);
}

TEST(Riscontri, CoefficientsToJanuary2015AtFourDecimals) {
    auto gennaio = rivalutazione(1, 0, Metodo::Legale, m("1992-01"), m("2015-01"));
    auto febbraio = rivalutazione(1, 0, Metodo::Legale, m("1992-02"), m("2015-01"));
    // 5 decimals rounded half up to 4: 1,70140 and 1,69697.
    EXPECT_EQ((gennaio.prodotto.valore + 5) / 10, 17014);
    // 169697 + 5 = 169702, and the integer division by 10 gives 16970.
    EXPECT_EQ((febbraio.prodotto.valore + 5) / 10, 16970);
}

} // namespace
