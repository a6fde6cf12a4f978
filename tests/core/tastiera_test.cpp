// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "tastiera.h"

#include <gtest/gtest.h>

using namespace cambiolo;

namespace {

struct CasoTasto {
    const char* nome;
    int c;
    bool convirgola;
    int atteso;
};

class FiltraInput : public testing::TestWithParam<CasoTasto> {};

TEST_P(FiltraInput, LetsOnlyAmountsThrough) {
    const auto& c = GetParam();
    EXPECT_EQ(filtrainput(c.c, c.convirgola), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Tasti, FiltraInput,
    testing::Values(CasoTasto{"Digit", '7', false, '7'}, CasoTasto{"Zero", '0', true, '0'},
                    CasoTasto{"DotBecomesComma", '.', false, ','},
                    CasoTasto{"SecondDotDiscarded", '.', true, 0},
                    CasoTasto{"Comma", ',', false, ','},
                    CasoTasto{"SecondCommaDiscarded", ',', true, 0},
                    CasoTasto{"Blank", ' ', false, 0}, CasoTasto{"Plus", '+', false, 0},
                    CasoTasto{"Minus", '-', false, 0}, CasoTasto{"Slash", '/', false, 0},
                    CasoTasto{"Colon", ':', false, 0}, CasoTasto{"Letter", 'E', false, 0},
                    CasoTasto{"NonAscii", 0xE8, false, 0}, CasoTasto{"Tab", 9, false, 0},
                    CasoTasto{"Enter", 13, false, 0}, CasoTasto{"EscPasses", 27, false, 27},
                    CasoTasto{"BackspacePasses", 8, true, 8},
                    CasoTasto{"ControlCodePasses", 22, false, 22}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
