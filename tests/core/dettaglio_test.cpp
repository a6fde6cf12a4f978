// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "dettaglio.h"

#include <gtest/gtest.h>

using namespace cambiolo;

namespace {

// Checks dettaglio, the text showing how an amount in currency da reaches currency a. It is one
// multiplication out of the euro, one division into it, or a division into euro followed by a
// multiplication out of it, with each rate written as given. The Formato built from decimali sets
// how the final figure is rounded and written.
struct CasoDettaglio {
    const char* nome;
    double importo;
    int da;
    int a;
    int decimali;
    const char* atteso;
};

class Dettaglio : public testing::TestWithParam<CasoDettaglio> {};

TEST_P(Dettaglio, ShowsHowEachFigureWasReached) {
    const auto& c = GetParam();
    EXPECT_EQ(dettaglio(c.importo, c.da, c.a, Formato(c.decimali)), c.atteso);
}

// In a cross conversion the intermediate euro keeps at least six decimals (516,456899), or more
// when decimali asks for more, and keeps its zeros (1,000000). A note is added only when rounding
// the euro to three decimals would change the result. For ESP, 516,457 × 166,386 ≈ 85.931,21
// against 85.931,2, so the note appears. For DEM, 516,457 × 1,95583 ≈ 1.010,10 gives the same
// 1.010,1 as the exact euro, so no note appears. The same currency on both sides just repeats the
// amount.
INSTANTIATE_TEST_SUITE_P(
    Percorsi, Dettaglio,
    testing::Values(
        CasoDettaglio{"FromTheEuroOneProduct", 1000, 0, 1, 2,
                      "1.000 EUR \xC3\x97 1936,27 = 1.936.270 ITL"},
        CasoDettaglio{"ToTheEuroOneDivision", 1000000, 1, 0, 2,
                      "1.000.000 ITL \xC3\xB7 1936,27 = 516,46 EUR"},
        CasoDettaglio{"CrossThroughTheEuro", 1000000, 1, 3, 2,
                      "1.000.000 ITL \xC3\xB7 1936,27 = 516,456899 EUR; 516,456899 EUR \xC3\x97 "
                      "1,95583 = 1.010,1 DEM"},
        CasoDettaglio{"ThreeDecimalsWouldChangeTheResult", 1000000, 1, 4, 2,
                      "1.000.000 ITL \xC3\xB7 1936,27 = 516,456899 EUR; 516,456899 EUR \xC3\x97 "
                      "166,386 = 85.931,2 ESP (con l'euro arrotondato a tre decimali, 516,457 "
                      "EUR, sarebbe 85.931,21 ESP)"},
        CasoDettaglio{"EuroAmountKeepsItsZeros", 1936.27, 1, 3, 6,
                      "1.936,27 ITL \xC3\xB7 1936,27 = 1,000000 EUR; 1,000000 EUR \xC3\x97 "
                      "1,95583 = 1,95583 DEM"},
        CasoDettaglio{"EuroAmountWithMoreDecimalsWhenShownSo", 1000000, 1, 3, 9,
                      "1.000.000 ITL \xC3\xB7 1936,27 = 516,456899089 EUR; 516,456899089 EUR "
                      "\xC3\x97 1,95583 = 1.010,101896946 DEM (con l'euro arrotondato a tre "
                      "decimali, 516,457 EUR, sarebbe 1.010,10209431 DEM)"},
        CasoDettaglio{"SameCurrencyIsTheAmount", 1250000.5, 1, 1, 2, "1.250.000,5 ITL"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
