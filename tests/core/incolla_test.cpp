// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "incolla.h"

#include <gtest/gtest.h>

using namespace cambiolo;

namespace {

struct CasoIncolla {
    const char* nome;
    const char* testo;
    std::optional<double> atteso;
};

class LeggiIncollato : public testing::TestWithParam<CasoIncolla> {};

TEST_P(LeggiIncollato, ReadsWholeItalianAmountsOnly) {
    EXPECT_EQ(leggiincollato(GetParam().testo), GetParam().atteso);
}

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
                    CasoIncolla{"Empty", "", std::nullopt},
                    CasoIncolla{"BeyondTheDoubleRange", "1E+400", std::nullopt}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
