// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "incolla.h"

#include <gtest/gtest.h>
#include <vector>

using namespace cambiolo;

namespace {

// One case for leggiincollato: the name gtest shows for the instance, the text as it was pasted,
// and the value expected, where nullopt means the whole text must be refused rather than read in
// part.
struct CasoIncolla {
    const char* nome;
    const char* testo;
    // EXPECT_EQ on optionals means an accepted text must give exactly this double, e.g. "1,5E+20"
    // must equal 1.5e20, and a refused one must give nullopt.
    std::optional<double> atteso;
};

class LeggiIncollato : public testing::TestWithParam<CasoIncolla> {};

// Checks only the number that leggiincollato reads; which currency a mark names is checked by
// SegnoIncollato.
TEST_P(LeggiIncollato, ReadsWholeItalianAmountsOnly) {
    EXPECT_EQ(leggiincollato(GetParam().testo), GetParam().atteso);
}

// The cases fix the reader's rules. Dots only group thousands, so "12.34.5" and "12.5" are
// refused. The comma is the single decimal separator. At most one currency mark may stand before
// or after the number, and it must be a whole word, so "dmx" and "marchi" are refused. Outer tab,
// CR and LF are trimmed, but a blank or line break inside is refused. A value past the double
// range ("1E+400") is refused. The lambda names each instance after nome, so names must be unique
// gtest identifiers.
INSTANTIATE_TEST_SUITE_P(
    Incollati, LeggiIncollato,
    testing::Values(CasoIncolla{"ThousandsDots", "1.250.000", 1250000},
                    CasoIncolla{"LireMark", "L. 1.250.000", 1250000},
                    CasoIncolla{"LireMarkWithoutBlank", "L.1.250.000", 1250000},
                    CasoIncolla{"LitAfter", "1.250.000 Lit.", 1250000},
                    CasoIncolla{"MarksBefore", "DM 1.234,50", 1234.5},
                    CasoIncolla{"FrancsAfter", "1.234,50 FF", 1234.5},
                    CasoIncolla{"EuroSign", "\xE2\x82\xAC 12,5", 12.5},
                    CasoIncolla{"IrishPound",
                                "IR\xC2\xA3"
                                "10",
                                10},
                    CasoIncolla{"SchillingUpperCase", "\xC3\x96S 100", 100},
                    CasoIncolla{"IsoCodeAnyCase", "1.000 itl", 1000},
                    CasoIncolla{"EscudosAfter", "200,482 Esc", 200.482},
                    CasoIncolla{"Negative", "-3", -3},
                    CasoIncolla{"SpreadsheetCell", "\t1.936,27\r\n", 1936.27},
                    CasoIncolla{"NoBreakSpace",
                                "1.000\xC2\xA0"
                                "FF",
                                1000},
                    CasoIncolla{"CalculatorExponent", "1,5E+20", 1.5e20},
                    CasoIncolla{"TwoCommas", "1,2,3", std::nullopt},
                    CasoIncolla{"DotsOutOfGroups", "12.34.5", std::nullopt},
                    CasoIncolla{"DecimalPoint", "12.5", std::nullopt},
                    CasoIncolla{"Words", "abc", std::nullopt},
                    CasoIncolla{"WordAfterNumber", "1.000 lire", std::nullopt},
                    CasoIncolla{"TwoMarks", "L. 1.000 FF", std::nullopt},
                    CasoIncolla{"TwoLines", "12\n34", std::nullopt},
                    CasoIncolla{"BlankInside", "1 000", std::nullopt},
                    CasoIncolla{"OnlyAMark", "EUR", std::nullopt},
                    CasoIncolla{"NameIsNoMark", "100 marchi", std::nullopt},
                    CasoIncolla{"MarkWithinAWord", "100 dmx", std::nullopt},
                    CasoIncolla{"Empty", "", std::nullopt},
                    CasoIncolla{"BeyondTheDoubleRange", "1E+400", std::nullopt}),
    [](const auto& info) { return std::string(info.param.nome); });

// One case for leggiimporto: the text, the value it must read, and the index of every currency its
// mark may stand for.
struct CasoSegno {
    const char* nome;
    const char* testo;
    double valore;
    std::vector<int> valute; // the currencies the mark names; empty without a mark
};

class SegnoIncollato : public testing::TestWithParam<CasoSegno> {};

TEST_P(SegnoIncollato, SaysWhichCurrencyTheMarkNames) {
    const auto& c = GetParam();
    // Every case here is readable, so ASSERT_TRUE stops the test on a failed read before the
    // result is dereferenced.
    auto letto = leggiimporto(c.testo);
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->valore, c.valore);
    // The failure message prints the codice of the currency that is missing from the set.
    for (int i : c.valute)
        EXPECT_TRUE(letto->valuta.contiene(i)) << valute[static_cast<size_t>(i)].codice;
    // Counting every index up to nmonete that the set contains, and matching that count against
    // the list's size, also rejects a mark that names extra currencies besides the expected ones.
    int quante = 0;
    for (int i = 0; i < nmonete; ++i)
        quante += letto->valuta.contiene(i);
    EXPECT_EQ(quante, static_cast<int>(c.valute.size()));
}

// An ambiguous mark names several currencies: "Fr." gives 2, 5 and 7, and the PoundSign case gives
// 1 and 6. A longer mark narrows this to one, as "LFR" gives 7 and the IrishPound case gives 6
// alone. A text without a mark gives an empty set.
INSTANTIATE_TEST_SUITE_P(
    Segni, SegnoIncollato,
    testing::Values(CasoSegno{"NoMark", "1.250.000", 1250000, {}},
                    CasoSegno{"NoMarkDecimals", "1250000,5", 1250000.5, {}},
                    CasoSegno{"LireBefore", "L. 1.250.000", 1250000, {1}},
                    CasoSegno{"LitAfterWithoutDot", "1.000 Lit", 1000, {1}},
                    CasoSegno{"LiraSign", "\xE2\x82\xA4 1.000", 1000, {1}},
                    CasoSegno{"MarksBefore", "DM 1.234,50", 1234.5, {3}},
                    CasoSegno{"PesetasAfter", "1.000 Pts", 1000, {4}},
                    CasoSegno{"IrishPoundNotTheLira",
                              "IR\xC2\xA3"
                              "10",
                              10,
                              {6}},
                    CasoSegno{"PoundSignLiraOrIrishPound", "\xC2\xA3 10", 10, {1, 6}},
                    CasoSegno{"FrAnyFranc", "Fr. 100", 100, {2, 5, 7}},
                    CasoSegno{"LuxembourgFrancs", "100 LFR", 100, {7}},
                    CasoSegno{"IsoCodeLowerCase", "1.000 itl", 1000, {1}},
                    CasoSegno{"EuroSignAfter", "12,5 \xE2\x82\xAC", 12.5, {0}},
                    CasoSegno{"FinnishMarkka", "mk 5", 5, {11}}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
