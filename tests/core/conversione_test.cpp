// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "conversione.h"

#include <gtest/gtest.h>
#include <map>

using namespace cambiolo;

namespace {

// Checks the path from typed text to the row texts. leggiinput reads the text as an amount in the
// selected row monetasel. importi converts that amount into every row, written with the Formato
// that creaformato builds from decimali. Each case checks only the rows listed in its map, keyed
// by index into valute. Expected texts use dots for thousands and a comma for decimals, and end in
// a blank.
struct CasoInput {
    const char* nome;
    const char* testo;
    int monetasel;
    int decimali;
    std::map<int, const char*> attesi; // row index -> label text
};

class ConversioneInput : public testing::TestWithParam<CasoInput> {};

// Rows missing from attesi are not checked. A failure names the row through valute.
TEST_P(ConversioneInput, RewritesEveryRow) {
    const auto& c = GetParam();
    auto testi = importi(leggiinput(c.testo, c.monetasel), creaformato(c.decimali));
    for (auto [riga, atteso] : c.attesi)
        EXPECT_EQ(testi[static_cast<size_t>(riga)], atteso)
            << valute[static_cast<size_t>(riga)].nome;
}

// One euro in each row is the row's own rate, for example 1.936,27 in row 1. Rows 2 and 7 show the
// same figure.
const std::map<int, const char*> unEuro = {{0, "1 "},        {1, "1.936,27 "}, {2, "40,3399 "},
                                           {3, "1,95583 "},  {4, "166,386 "},  {5, "6,55957 "},
                                           {6, "0,787564 "}, {7, "40,3399 "},  {8, "2,20371 "},
                                           {9, "13,7603 "},  {10, "200,482 "}, {11, "5,94573 "}};

// Zero in any currency must give "0 " in every row. Four rows are sampled.
const std::map<int, const char*> zeri = {{0, "0 "}, {1, "0 "}, {6, "0 "}, {11, "0 "}};

// ThousandLire: 1000 / 1936.27 = 0,516457 at six decimals. HundredMarks: 100 × 1936.27 / 1.95583 ≈
// 98.999,91 at two decimals. ZeroDecimals rounds 1,95583 to 2. Only the first comma acts as the
// decimal point, an exponent may follow it, and a lone comma reads as zero. In OverflowingProduct,
// 1E308 euro is still written out in full in row 0, but times 1936.27 it exceeds the double range
// and row 1 reads "Troppo grande ".
INSTANTIATE_TEST_SUITE_P(
    Esempi, ConversioneInput,
    testing::Values(
        CasoInput{"OneEuro", "1", 0, 6, unEuro},
        CasoInput{"ThousandLire",
                  "1000",
                  1,
                  6,
                  {{0, "0,516457 "}, {1, "1.000 "}, {2, "20,83382 "}, {10, "103,540312 "}}},
        CasoInput{"HundredMarksTwoDecimals",
                  "100",
                  3,
                  2,
                  {{0, "51,13 "}, {1, "98.999,91 "}, {11, "304 "}}},
        CasoInput{"ZeroDecimals",
                  "1",
                  0,
                  0,
                  {{0, "1 "}, {1, "1.936 "}, {3, "2 "}, {6, "1 "}, {10, "200 "}}},
        CasoInput{"Zero", "0", 4, 6, zeri}, CasoInput{"LoneComma", ",", 4, 6, zeri},
        CasoInput{"CommaIsTheDecimalPoint", "12,5", 0, 6, {{0, "12,5 "}}},
        CasoInput{"CommaWithExponent", "12,5E+0", 0, 6, {{0, "12,5 "}}},
        CasoInput{"OnlyTheFirstCommaCounts", "1,2,3", 0, 6, {{0, "1,2 "}}},
        CasoInput{"CommaTypedFirst", ",5", 0, 6, {{0, "0,5 "}}},
        CasoInput{"OverflowingProduct",
                  "1E308",
                  0,
                  2,
                  {{0, "100.000.000.000.000.001.097.906.362.944.045.541.740.492.309.677."
                       "311.846.336.810.682.903.157.585.404.911.491.537.163.328.978.494.688."
                       "899.061.249.669.721.172.515.611.590.283.743.140.088.328.307.009.198."
                       "146.046.031.271.664.502.933.027.185.697.489.699.588.559.043.338.384."
                       "466.165.001.178.426.897.626.212.945.177.628.091.195.786.707.458.122."
                       "783.970.171.784.415.105.291.802.893.207.873.272.974.885.715.430.223."
                       "118.336 "},
                   {1, "Troppo grande "}}}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
