// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "cercavaluta.h"

#include <gtest/gtest.h>
#include <vector>

using namespace cambiolo;

namespace {

struct CasoValuta {
    const char* nome;
    const char* testo;
    std::vector<int> attese; // indices of valute; empty when the word names none
};

class CercaValuta : public testing::TestWithParam<CasoValuta> {};

TEST_P(CercaValuta, NamesTheCurrenciesOfCodesNamesAndMarks) {
    Monete trovate = cercavaluta(GetParam().testo);
    for (int i = 0; i < nmonete; ++i) {
        bool attesa = false;
        for (int k : GetParam().attese)
            attesa = attesa || k == i;
        EXPECT_EQ(trovate.contiene(i), attesa) << valute[static_cast<size_t>(i)].codice;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parole, CercaValuta,
    testing::Values(
        CasoValuta{"IsoCode", "DEM", {3}}, CasoValuta{"IsoCodeLowerCase", "itl", {1}},
        CasoValuta{"EveryIsoCodeLastOne", "FIM", {11}}, CasoValuta{"RowName", "Lire italiane", {1}},
        CasoValuta{"RowNameShortened", "Franchi lussemb.", {7}},
        CasoValuta{"RowNameUpperCase", "STERLINE IRLANDESI", {6}},
        CasoValuta{"Singular", "peseta", {4}}, CasoValuta{"Plural", "Escudi", {10}},
        CasoValuta{"SingularWithCountry", "fiorino olandese", {8}},
        CasoValuta{"MarcoAloneIsTheGermanMark", "marco", {3}},
        CasoValuta{"FinnishMark", "marchi finlandesi", {11}}, CasoValuta{"LireMark", "L.", {1}},
        CasoValuta{"LitMark", "Lit.", {1}}, CasoValuta{"MarksMark", "DM", {3}},
        CasoValuta{"FrenchFrancsMark", "FF", {5}}, CasoValuta{"PesetasMark", "Pts", {4}},
        CasoValuta{"EuroSign", "\xE2\x82\xAC", {0}},
        CasoValuta{"SchillingUpperCase", "\xC3\x96S", {9}},
        CasoValuta{"BlanksAround", "  euro\t", {0}},
        CasoValuta{"FrancAloneIsAnyOfThree", "franchi", {2, 5, 7}},
        CasoValuta{"FrMarkIsAnyOfThree", "Fr.", {2, 5, 7}},
        CasoValuta{"PoundSignLiraOrIrishPound", "\xC2\xA3", {1, 6}},
        CasoValuta{"SterlingIsNotOneOfThem", "sterline", {}}, CasoValuta{"Dollars", "USD", {}},
        CasoValuta{"Empty", "", {}}, CasoValuta{"NameWithinAWord", "lirette", {}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Monete, OnlyASingleCurrencyIsUnique) {
    EXPECT_EQ(cercavaluta("lire").unica(), 1);
    EXPECT_EQ(cercavaluta("franchi").unica(), std::nullopt);
    EXPECT_EQ(cercavaluta("xyz").unica(), std::nullopt);
    EXPECT_EQ(cercavaluta("franchi").comuni(cercavaluta("FF")).unica(), 5);
    EXPECT_TRUE(cercavaluta("DM").comuni(cercavaluta("lire")).vuota());
}

} // namespace
