// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "importo.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace cambiolo;

namespace {

// Checks the number text helpers. testoimporto writes a label text: rounded to creaformato's
// decimals, dots for thousands, a comma for decimals, trailing zeros and a bare comma dropped, a
// trailing blank, and "Troppo grande " for an infinite value. applicaformato gives the formatted
// number without those last touches. leggivalore reads the leading number of a text with a dot as
// the decimal point. convertinumero accepts only a whole text in the labels' comma style.
// testonumero writes a plain number to 15 significant digits, and the last test checks that both
// readers read it back.
struct CasoImporto {
    const char* nome;
    double x;
    int decimali;
    const char* atteso;
};

class TestoImporto : public testing::TestWithParam<CasoImporto> {};

TEST_P(TestoImporto, WritesTheValueLabelText) {
    const auto& c = GetParam();
    EXPECT_EQ(testoimporto(c.x, creaformato(c.decimali)), c.atteso);
}

// Ties round away from zero: 2.5 to 3. 0.125 is exact in binary, so it becomes 0,13. 1.005 is
// stored just below the tie, so it rounds to 1,00 and is written "1 ". A negative value rounding
// to zero loses its minus.
INSTANTIATE_TEST_SUITE_P(
    Importi, TestoImporto,
    testing::Values(CasoImporto{"GroupsThousands", 1936.27, 6, "1.936,27 "},
                    CasoImporto{"DropsTheBareComma", 1, 6, "1 "},
                    CasoImporto{"RoundsToSixDecimals", 1000 / 1936.27, 6, "0,516457 "},
                    CasoImporto{"GroupsMillions", 1234567.891, 2, "1.234.567,89 "},
                    CasoImporto{"ZeroDecimalsGiveWholeNumbers", 1936.27, 0, "1.936 "},
                    CasoImporto{"ExactTieRoundsAwayFromZero", 2.5, 0, "3 "},
                    CasoImporto{"ExactTieInTheFractionRoundsUp", 0.125, 2, "0,13 "},
                    CasoImporto{"JustBelowTieRoundsDown", 1.005, 2, "1 "},
                    CasoImporto{"NegativeAmount", -1.5, 2, "-1,5 "},
                    CasoImporto{"NegativeRoundingToZeroHasNoMinus", -0.0000001, 6, "0 "},
                    CasoImporto{"Zero", 0, 6, "0 "},
                    CasoImporto{"OverflowIsNamed", std::numeric_limits<double>::infinity(), 6,
                                "Troppo grande "},
                    CasoImporto{"NegativeOverflowIsNamed", -std::numeric_limits<double>::infinity(),
                                2, "Troppo grande "}),
    [](const auto& info) { return std::string(info.param.nome); });

// No trailing blank either.
TEST(Formato, KeepsTheCommaThatTheLabelDrops) {
    EXPECT_EQ(applicaformato(1, creaformato(6)), "1,");
    EXPECT_EQ(applicaformato(1936.27, creaformato(6)), "1.936,27");
}

struct CasoLettura {
    const char* nome;
    const char* testo;
    double atteso;
};

class LeggiValore : public testing::TestWithParam<CasoLettura> {};

TEST_P(LeggiValore, ReadsTheLeadingNumber) {
    // Exact equality, including for the infinite results.
    EXPECT_EQ(leggivalore(GetParam().testo), GetParam().atteso);
}

// A comma ends the number. Text with no number reads as 0. An exponent mark without digits is
// ignored, so "1E+" reads as 1. Overflow gives infinity and underflow 0, even when the exponent is
// too large for a long.
INSTANTIATE_TEST_SUITE_P(
    Letture, LeggiValore,
    testing::Values(
        CasoLettura{"DecimalPoint", "12.5", 12.5}, CasoLettura{"CommaStopsTheNumber", "12,5", 12},
        CasoLettura{"LoneMinus", "-", 0}, CasoLettura{"Exponent", "1.5E+20", 1.5e20},
        CasoLettura{"TrailingPoint", "53.", 53}, CasoLettura{"LeadingPoint", ".5", 0.5},
        CasoLettura{"Empty", "", 0}, CasoLettura{"LeadingBlanks", "  7", 7},
        CasoLettura{"Letters", "abc", 0}, CasoLettura{"RestIgnored", "-3.25x", -3.25},
        CasoLettura{"PlusSign", "+4", 4}, CasoLettura{"BareExponentMarkIgnored", "1E+", 1},
        CasoLettura{"LowerCaseExponent", "2e3", 2000},
        CasoLettura{"Overflow", "1E400", std::numeric_limits<double>::infinity()},
        CasoLettura{"Underflow", "1E-400", 0},
        CasoLettura{"OverflowWithAnExponentBeyondTheLongRange", "1E99999999999999999999",
                    std::numeric_limits<double>::infinity()},
        CasoLettura{"UnderflowWithAnExponentBeyondTheLongRange", ".01E-99999999999999999999", 0}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoConversione {
    const char* nome;
    const char* testo;
    // nullopt when the text is rejected.
    std::optional<double> atteso;
};

class ConvertiNumero : public testing::TestWithParam<CasoConversione> {};

TEST_P(ConvertiNumero, AcceptsOnlyWholeAmountTexts) {
    EXPECT_EQ(convertinumero(GetParam().testo), GetParam().atteso);
}

// A dot is accepted only between groups of exactly three digits, with at most three digits before
// the first. At most one comma is allowed, and an exponent needs digits. Blanks around the text
// are allowed. ",5" is read though ".5" is not, and a lone minus or comma is rejected.
INSTANTIATE_TEST_SUITE_P(
    Conversioni, ConvertiNumero,
    testing::Values(CasoConversione{"DecimalComma", "12,5", 12.5},
                    CasoConversione{"LeadingZeroAndBareComma", "053,", 53},
                    CasoConversione{"NegativeZero", "-0,", 0},
                    CasoConversione{"NegativeFraction", "-0,5", -0.5},
                    CasoConversione{"Exponent", "1,5E+20", 1.5e20},
                    CasoConversione{"ThousandsDots", "1.936,27", 1936.27},
                    CasoConversione{"LabelWithMargin", " 1.000.000 ", 1e6},
                    CasoConversione{"CommaFirst", ",5", 0.5},
                    CasoConversione{"LoneMinus", "-", std::nullopt},
                    CasoConversione{"LoneComma", ",", std::nullopt},
                    CasoConversione{"Empty", "", std::nullopt},
                    CasoConversione{"TwoCommas", "1,2,3", std::nullopt},
                    CasoConversione{"DotNotBeforeThreeDigits", "12.34", std::nullopt},
                    CasoConversione{"GroupTooLong", "1.2345", std::nullopt},
                    CasoConversione{"LeadingGroupTooLong", "1234.567", std::nullopt},
                    CasoConversione{"DecimalPoint", ".5", std::nullopt},
                    CasoConversione{"UnfinishedExponent", "1,5E", std::nullopt},
                    CasoConversione{"Words", "abc", std::nullopt}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoNumero {
    const char* nome;
    double x;
    const char* atteso;
};

class TestoNumero : public testing::TestWithParam<CasoNumero> {};

TEST_P(TestoNumero, WritesThePlainNumberText) {
    EXPECT_EQ(testonumero(GetParam().x), GetParam().atteso);
}

// 1/3 gives 15 digits, and 0.1 + 0.2 comes out as 0,3. Plain form runs from 0,00001 up to the
// 15-digit 123456789012345. Outside it an exponent form is used, with a sign and at least two
// digits. Negative zero is written "0".
INSTANTIATE_TEST_SUITE_P(
    Numeri, TestoNumero,
    testing::Values(CasoNumero{"Rate", 1936.27, "1936,27"},
                    CasoNumero{"BelowOne", 0.787564, "0,787564"}, CasoNumero{"Whole", 8, "8"},
                    CasoNumero{"Half", 2.5, "2,5"},
                    CasoNumero{"FifteenSignificantDigits", 1.0 / 3, "0,333333333333333"},
                    CasoNumero{"Negative", -2.5, "-2,5"}, CasoNumero{"NegativeZero", -0.0, "0"},
                    CasoNumero{"BinaryNoiseRoundedAway", 0.1 + 0.2, "0,3"},
                    CasoNumero{"LargestPlain", 123456789012345, "123456789012345"},
                    CasoNumero{"LargeInExponentForm", 1e15, "1E+15"},
                    CasoNumero{"ExponentWithFraction", 1.5e20, "1,5E+20"},
                    CasoNumero{"SmallestPlain", 0.00001, "0,00001"},
                    CasoNumero{"SmallInExponentForm", 0.000001, "1E-06"},
                    CasoNumero{"ThreeDigitExponent", -2.5e-300, "-2,5E-300"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Whatever testonumero writes reads back, through either reader, as the number rounded to
// 15 significant digits.
TEST(TestoNumero, ReadsBackAtEveryMagnitude) {
    // Powers from −307 to 307 keep every x finite, since 9.88 × 10^307 is below the largest
    // double, and at the smallest, 10^−307, still normal.
    for (int potenza = -307; potenza <= 307; ++potenza) {
        for (double mantissa : {1.0, -1.0, 1.234567890123456, -9.87654321098765, 5.5}) {
            double x = mantissa * std::pow(10.0, potenza);
            char quindici[40];
            // "%.14e" gives one digit before the point and fourteen after, that is 15 significant
            // digits, and strtod turns that back into the expected double.
            std::snprintf(quindici, sizeof quindici, "%.14e", x);
            double atteso = std::strtod(quindici, nullptr);
            std::string testo = testonumero(x);
            ASSERT_EQ(convertinumero(testo), atteso) << testo;
            // leggivalore takes a dot as the decimal point, so the comma is swapped. Only the
            // first comma is replaced, since testonumero writes at most one.
            std::string conpunto = testo;
            if (auto v = conpunto.find(','); v != std::string::npos)
                conpunto[v] = '.';
            ASSERT_EQ(leggivalore(conpunto), atteso) << testo;
        }
    }
}

} // namespace
