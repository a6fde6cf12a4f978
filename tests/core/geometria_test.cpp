// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "geometria.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace cambiolo;

namespace {

// Checks the window geometry, all lengths in twips. altezzaperlarghezza ties the window height to
// its width and the number of visible rows. larghezzamassima caps the width so the resulting
// window fits the screen. disponirighe lays out the frame and each row's flag, name and value
// boxes, with a font size, optionally snapped to whole pixels. centra, areacliente,
// collocacalcolatrice and adattapagina place a dialog, size the calculator's client area, position
// the calculator beside a row, and fit the window onto a printed page. Extreme inputs are checked
// to stay within int.
struct CasoAltezza {
    const char* nome;
    double larghezza;
    int nvisibili;
    int altezza;
};

class AltezzaPerLarghezza : public testing::TestWithParam<CasoAltezza> {};

TEST_P(AltezzaPerLarghezza, TiesTheHeightToTheWidth) {
    const auto& c = GetParam();
    EXPECT_EQ(altezzaperlarghezza(c.larghezza, c.nvisibili), c.altezza);
}

// At both widths the height grows with the row count. 8400 with 12 rows gives 6000. Results beyond
// int are clamped to its maximum or minimum, and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(
    Altezze, AltezzaPerLarghezza,
    testing::Values(CasoAltezza{"Micro2", 5400, 2, 1884}, CasoAltezza{"Micro6", 5400, 6, 2673},
                    CasoAltezza{"Micro12", 5400, 12, 3857}, CasoAltezza{"Wide2", 8400, 2, 2241},
                    CasoAltezza{"Wide6", 8400, 6, 3745}, CasoAltezza{"Wide12", 8400, 12, 6000},
                    // Absurd widths, as a screen reporting an absurd resolution would give:
                    // held within an int instead of undefined.
                    CasoAltezza{"AbsurdlyWide", 1e300, 12, std::numeric_limits<int>::max()},
                    CasoAltezza{"AbsurdlyNegative", -1e300, 12, std::numeric_limits<int>::min()},
                    CasoAltezza{"NotANumber", std::nan(""), 12, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoMassima {
    const char* nome;
    double schermowidth;
    double schermoheight;
    int nvisibili;
    double massima;
};

class LarghezzaMassima : public testing::TestWithParam<CasoMassima> {};

// Only a width above larghezzaoriginaria must fit the screen both ways: width against screen
// width, and the height derived from it against screen height. Below that the original width stays
// even on a screen too small for it, as 8400 on a 7200 screen.
TEST_P(LarghezzaMassima, KeepsTheWindowToTheScreen) {
    const auto& c = GetParam();
    double massima = larghezzamassima(c.schermowidth, c.schermoheight, c.nvisibili);
    EXPECT_NEAR(massima, c.massima, 1e-9);
    if (massima > larghezzaoriginaria) {
        EXPECT_LE(massima, c.schermowidth);
        EXPECT_LE(altezzaperlarghezza(massima, c.nvisibili), c.schermoheight);
    }
}

// 1920 by 1080 pixels at 96 DPI are 28800 by 16200 twips.
INSTANTIATE_TEST_SUITE_P(
    Schermi, LarghezzaMassima,
    testing::Values(CasoMassima{"TwelveRowsTheHeightLimits", 28800, 16200, 12, 22680},
                    CasoMassima{"TwoRowsTheWidthLimits", 28800, 16200, 2, 28800},
                    CasoMassima{"SmallScreenKeepsTheOriginalWidth", 7200, 5400, 12, 8400},
                    CasoMassima{"NoRowsTheWidthLimits", 28800, 16200, 0, 28800}),
    [](const auto& info) { return std::string(info.param.nome); });

// The fourth argument 0 means no pixel snapping. Traced: flag width is 292 × 1.51 = 440.92. The
// name starts 80 further at 520.92. The value starts at 520.92 + 1982.5 + 50 = 2553.42. Its width
// 5326.58 ends it at 7880, 50 short of the 7930 frame. Rows step by 392, with each flag 50 below
// its row's name.
TEST(DisponiRighe, StacksTwelveRowsInTheDesignWindow) {
    auto d = disponirighe(8280, 5310, 12, 0);
    EXPECT_DOUBLE_EQ(d.frame.width, 7930);
    EXPECT_DOUBLE_EQ(d.frame.height, 4910);
    EXPECT_DOUBLE_EQ(d.frame.left, 201);
    EXPECT_DOUBLE_EQ(d.frame.top, 201);
    EXPECT_EQ(d.font, 11);
    ASSERT_EQ(d.righe.size(), 12u);
    for (int j = 0; j < 12; ++j) {
        const auto& riga = d.righe[static_cast<size_t>(j)];
        EXPECT_DOUBLE_EQ(riga.flag.height, 292);
        EXPECT_NEAR(riga.flag.width, 440.92, 1e-9);
        EXPECT_DOUBLE_EQ(riga.flag.left, 50);
        EXPECT_DOUBLE_EQ(riga.flag.top, 150 + 392 * j);
        EXPECT_DOUBLE_EQ(riga.nome.top, 100 + 392 * j);
        EXPECT_NEAR(riga.nome.left, 520.92, 1e-9);
        EXPECT_DOUBLE_EQ(riga.nome.width, 1982.5);
        EXPECT_DOUBLE_EQ(riga.nome.height, 392);
        EXPECT_NEAR(riga.valore.left, 2553.42, 1e-9);
        EXPECT_NEAR(riga.valore.width, 5326.58, 1e-9);
    }
}

struct CasoFont {
    const char* nome;
    double clientwidth, clientheight;
    int nvisibili;
    int font;
    double flagheight, flagwidth;
};

class FontDelleRighe : public testing::TestWithParam<CasoFont> {};

// Both cases keep the 1.51 width ratio at 450 high. At 4100 high the flag's width stops at 800.
TEST_P(FontDelleRighe, GrowsWithTallRows) {
    const auto& c = GetParam();
    auto d = disponirighe(c.clientwidth, c.clientheight, c.nvisibili, 0);
    EXPECT_EQ(d.font, c.font);
    EXPECT_DOUBLE_EQ(d.righe.front().flag.height, c.flagheight);
    EXPECT_DOUBLE_EQ(d.righe.front().flag.width, c.flagwidth);
}

INSTANTIATE_TEST_SUITE_P(
    Font, FontDelleRighe,
    testing::Values(CasoFont{"LowWindowTwoRows", 8280, 1700, 2, 12, 450, 450 * 1.51},
                    CasoFont{"MaximisedTwoRows", 14000, 9000, 2, 44, 4100, 800}),
    [](const auto& info) { return std::string(info.param.nome); });

// An enormous client size clamps the font to the int maximum. A NaN width still yields a font of
// at least 1.
TEST(DisponiRighe, HoldsTheFontOfAnAbsurdWindowWithinAnInt) {
    EXPECT_EQ(disponirighe(1e300, 1e300, 2, 0).font, std::numeric_limits<int>::max());
    EXPECT_EQ(disponirighe(8280, 1e300, 2, 0).font, std::numeric_limits<int>::max());
    EXPECT_GE(disponirighe(std::nan(""), 5310, 12, 0).font, 1);
}

// With 15 twips per pixel, every left, top, width and height of each row's three boxes must be a
// multiple of 15.
TEST(DisponiRighe, SnapsEveryLengthToWholePixels) {
    auto d = disponirighe(8280, 5310, 12, 15);
    for (const auto& riga : d.righe)
        for (const auto& r : {riga.flag, riga.nome, riga.valore})
            for (double v : {r.left, r.top, r.width, r.height})
                EXPECT_DOUBLE_EQ(v, std::round(v / 15) * 15);
    // Each place derives from the snapped one before it.
    const auto& prima = d.righe.front();
    EXPECT_DOUBLE_EQ(prima.nome.left, std::round((prima.flag.width + 80) / 15) * 15);
}

struct CasoCentra {
    const char* nome;
    // The main window as left, top, width, height.
    Rettangolo form1;
    double width, height;
    double left, top;
};

class Centratura : public testing::TestWithParam<CasoCentra> {};

TEST_P(Centratura, PlacesTheDialogOverTheMainWindow) {
    const auto& c = GetParam();
    auto r = centra(c.form1, c.width, c.height);
    EXPECT_DOUBLE_EQ(r.left, c.left);
    EXPECT_DOUBLE_EQ(r.top, c.top);
}

// Centred: 1000 + (8400 − 3420) / 2 = 3490 and 2000 + (6000 − 5295) / 2 = 2352.5. A dialog larger
// than the window takes the window's corner. ClampedToOne: −3000 + (5400 − 3390) / 2 = −1995 and
// −500 + (3857 − 3195) / 2 = −169 both become 1.
INSTANTIATE_TEST_SUITE_P(
    Centrature, Centratura,
    testing::Values(CasoCentra{"Centred", {1000, 2000, 8400, 6000}, 3420, 5295, 3490, 2352.5},
                    CasoCentra{
                        "DialogWiderThanWindow", {1000, 2000, 3000, 2000}, 3420, 5295, 1000, 2000},
                    CasoCentra{"ClampedToOne", {-3000, -500, 5400, 3857}, 3390, 3195, 1, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoCliente {
    const char* nome;
    // The frame's total thickness across and down.
    Misura cornice;
    Misura cliente;
};

class AreaCliente : public testing::TestWithParam<CasoCliente> {};

// The calculator: 4065 by 2475 outside, its controls reaching 3975 across and 2415 down, to be
// left 90 and 60 beyond when the frame would cut into them. A pixel is 15 twips at 96 dots per
// inch.
TEST_P(AreaCliente, KeepsTheOuterSizeUnlessTheFrameCutsIntoTheControls) {
    const auto& c = GetParam();
    auto r = areacliente({4065, 2475}, c.cornice, {3975, 2415}, {90, 60});
    EXPECT_DOUBLE_EQ(r.width, c.cliente.width);
    EXPECT_DOUBLE_EQ(r.height, c.cliente.height);
}

// A frame no thicker than the margin is taken off the outer size: 4065 − 60 = 4005. A thicker one,
// such as a 315 caption against the 60 margin, would leave 2475 − 315 = 2160, short of the
// controls' 2415. The client then gets 2415 + 60 = 2475. Likewise, 120 borders would leave 3945 <
// 3975, so the width becomes 4065.
INSTANTIATE_TEST_SUITE_P(
    Cornici, AreaCliente,
    testing::Values(CasoCliente{"NoFrame", {0, 0}, {4065, 2475}},
                    CasoCliente{"FrameWithinTheMargins", {60, 60}, {4005, 2415}},
                    CasoCliente{"CaptionTallerThanTheMargin", {30, 315}, {4035, 2475}},
                    CasoCliente{"BordersWiderThanTheMargin", {120, 30}, {4065, 2445}},
                    CasoCliente{"BothCut", {150, 450}, {4065, 2475}}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoCalcolatrice {
    const char* nome;
    double form1top;
    double etivaltop;
    double left, top;
};

class CollocaCalcolatrice : public testing::TestWithParam<CasoCalcolatrice> {};

// A converter 8400 by 6000 whose client area is 8280 by 5000, so its frame and menu take
// 120 across and 1000 down; rows 392 high; the calculator 4065 by 2475.
TEST_P(CollocaCalcolatrice, AboveTheRowWhenThereIsRoomElseBelow) {
    const auto& c = GetParam();
    // Arguments: main window, its client width and height, the frame, the row's value label, then
    // the calculator's size.
    auto r = collocacalcolatrice({1000, c.form1top, 8400, 6000}, 8280, 5000, {201, 201, 7930, 4600},
                                 {2553, c.etivaltop, 5327, 392}, 4065, 2475);
    EXPECT_DOUBLE_EQ(r.left, c.left);
    EXPECT_DOUBLE_EQ(r.top, c.top);
    EXPECT_DOUBLE_EQ(r.width, 4065);
    EXPECT_DOUBLE_EQ(r.height, 2475);
}

// The row's top on the screen is form1top + 201 + etivaltop + 1000.
INSTANTIATE_TEST_SUITE_P(Posti, CollocaCalcolatrice,
                         testing::Values(CasoCalcolatrice{"LowRowAbove", 3000, 4020, 3634, 5646},
                                         CasoCalcolatrice{"RowNearTheTopBelow", 0, 100, 3634, 1593},
                                         CasoCalcolatrice{"JustRoomAbove", 1274, 100, 3634, 0},
                                         CasoCalcolatrice{"OneTwipShortBelow", 1273, 100, 3634,
                                                          2866}),
                         [](const auto& info) { return std::string(info.param.nome); });

struct CasoPagina {
    const char* nome;
    double width, height;
    Rettangolo posto;
};

class AdattaPagina : public testing::TestWithParam<CasoPagina> {};

TEST_P(AdattaPagina, FillsThePageKeepingTheProportions) {
    const auto& c = GetParam();
    // A printable area of A4 in points, less 15 mm margins.
    auto r = adattapagina(c.width, c.height, 510, 757);
    EXPECT_NEAR(r.left, c.posto.left, 1e-9);
    EXPECT_NEAR(r.top, c.posto.top, 1e-9);
    EXPECT_NEAR(r.width, c.posto.width, 1e-9);
    EXPECT_NEAR(r.height, c.posto.height, 1e-9);
}

// A wide window fills the width at the top, 5310 × 510 / 8280 high. A tall one scales by 757 /
// 3028 = 0.25 to 250 across, centred at (510 − 250) / 2 = 130. A small window is enlarged the same
// way, and a zero width gives an empty rectangle.
INSTANTIATE_TEST_SUITE_P(
    Pagine, AdattaPagina,
    testing::Values(
        CasoPagina{"WideWindowFillsTheWidthAtTheTop", 8280, 5310, {0, 0, 510, 5310 * 510 / 8280.0}},
        CasoPagina{"TallWindowFillsTheHeightCentred", 1000, 3028, {130, 0, 250, 757}},
        CasoPagina{"SmallWindowIsEnlarged", 51, 75.7, {0, 0, 510, 757}},
        CasoPagina{"EmptyWindowPrintsNothing", 0, 5310, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
