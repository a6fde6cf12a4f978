// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "contrasto.h"

#include <gtest/gtest.h>

using namespace cambiolo;

namespace {

// Checks three related functions over Rgb colours. luminanza gives a colour's relative luminance.
// contrasto gives the ratio between the luminances of two colours, and it must be the same in
// either argument order. leggibile picks a text colour for a background, keeping the preferred one
// when it reaches contrastominimo. The named colours above the tables are shared by all three
// suites. In every leggibile case where the preferred colour is replaced, the replacement is black
// or white.
const Rgb nero{0, 0, 0};
const Rgb bianco{255, 255, 255};
const Rgb ciano{0, 255, 255};
const Rgb navy{0, 0, 128};
const Rgb grigio{192, 192, 192};
// A dark desktop's button face and its text.
const Rgb facciascura{49, 54, 59};
const Rgb testochiaro{252, 252, 252};
// The grey where black and white read almost equally: black just reaches 4.5, white not.
const Rgb grigiomedio{119, 119, 119};

struct CasoContrasto {
    const char* nome;
    Rgb a;
    Rgb b;
    double atteso;
};

class Contrasto : public testing::TestWithParam<CasoContrasto> {};

// The 0.005 tolerance lets the expected ratios be written to three decimals. The second check asks
// for exact symmetry, not just closeness.
TEST_P(Contrasto, IsTheRatioOfTheLuminances) {
    const auto& c = GetParam();
    EXPECT_NEAR(contrasto(c.a, c.b), c.atteso, 0.005);
    EXPECT_DOUBLE_EQ(contrasto(c.a, c.b), contrasto(c.b, c.a));
}

// BlackOnWhite at 21 and SameColour at 1 are the two ends of the range any pair can reach.
INSTANTIATE_TEST_SUITE_P(
    Colori, Contrasto,
    testing::Values(CasoContrasto{"BlackOnWhite", nero, bianco, 21},
                    CasoContrasto{"SameColour", ciano, ciano, 1},
                    CasoContrasto{"WhiteOnCyan", bianco, ciano, 1.254},
                    CasoContrasto{"BlackOnCyan", nero, ciano, 16.748},
                    CasoContrasto{"WhiteOnNavy", bianco, navy, 16.01},
                    CasoContrasto{"BlackOnGrey", nero, grigio, 11.542},
                    CasoContrasto{"WhiteOnGrey", bianco, grigio, 1.819},
                    CasoContrasto{"LightOnDarkFace", testochiaro, facciascura, 11.891},
                    CasoContrasto{"BlackOnMidGrey", nero, grigiomedio, 4.689},
                    CasoContrasto{"WhiteOnMidGrey", bianco, grigiomedio, 4.478}),
    [](const auto& info) { return std::string(info.param.nome); });

// Black must be exactly 0, while white may miss 1 only by rounding. The order green, red, blue
// holds at equal channel values.
TEST(Luminanza, RunsFromBlackToWhiteWithGreenTheBrightest) {
    EXPECT_DOUBLE_EQ(luminanza(nero), 0);
    EXPECT_NEAR(luminanza(bianco), 1, 1e-12);
    EXPECT_GT(luminanza({0, 255, 0}), luminanza({255, 0, 0}));
    EXPECT_GT(luminanza({255, 0, 0}), luminanza({0, 0, 255}));
}

struct CasoLeggibile {
    const char* nome;
    Rgb sfondo;
    Rgb preferito;
    Rgb atteso;
};

class Leggibile : public testing::TestWithParam<CasoLeggibile> {};

// Besides matching the expected colour, whatever leggibile returns must reach contrastominimo
// against the background.
TEST_P(Leggibile, KeepsThePreferredColourWhereItReads) {
    const auto& c = GetParam();
    Rgb scelto = leggibile(c.sfondo, c.preferito);
    EXPECT_EQ(scelto, c.atteso);
    EXPECT_GE(contrasto(c.sfondo, scelto), contrastominimo);
}

// The last case swaps the usual roles: a light preferred colour on a black background is kept.
// DarkTextOnDarkFace shows that a dark face gets white as the replacement.
INSTANTIATE_TEST_SUITE_P(
    Colori, Leggibile,
    testing::Values(
        CasoLeggibile{"BlackOnCyanKept", ciano, nero, nero},
        CasoLeggibile{"WhiteOnCyanBecomesBlack", ciano, bianco, nero},
        CasoLeggibile{"BlackOnNavyBecomesWhite", navy, nero, bianco},
        CasoLeggibile{"DarkFaceKeepsItsLightText", facciascura, testochiaro, testochiaro},
        CasoLeggibile{"DarkTextOnDarkFaceBecomesWhite", facciascura, {60, 60, 60}, bianco},
        CasoLeggibile{"BlackJustReadsOnMidGrey", grigiomedio, nero, nero},
        CasoLeggibile{"WhiteOnMidGreyBecomesBlack", grigiomedio, bianco, nero},
        CasoLeggibile{"BlackAsBackgroundForFixedText", nero, {239, 239, 239}, {239, 239, 239}}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
