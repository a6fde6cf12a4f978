// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "cercavaluta.h"

#include <gtest/gtest.h>
#include <vector>

using namespace cambiolo;

namespace {

// Checks that cercavaluta turns one word into the set of currency indices it can name (Monete),
// and how those sets are combined. The word can be an ISO code, a row name, a singular, a plural
// or a mark. unica and comuni work on those sets. sceglivaluta and rigaincollata use them to
// settle which currency a pasted amount is in, or why none can be chosen. Each parameterised suite
// reads a table of named cases, and the lambda gives each case's nome to gtest as its test name,
// so every nome in a table must be distinct and a valid identifier.
struct CasoValuta {
    const char* nome;
    const char* testo;
    std::vector<int> attese; // indices of valute; empty when the word names none
};

class CercaValuta : public testing::TestWithParam<CasoValuta> {};

// For each index below nmonete, membership in the found set must equal membership in attese. A
// case therefore fails both on a missing currency and on an extra one.
TEST_P(CercaValuta, NamesTheCurrenciesOfCodesNamesAndMarks) {
    Monete trovate = cercavaluta(GetParam().testo);
    for (int i = 0; i < nmonete; ++i) {
        // Set when i appears anywhere in attese, so listing an index twice changes nothing.
        bool attesa = false;
        for (int k : GetParam().attese)
            attesa = attesa || k == i;
        // The streamed code names the currency whose membership is wrong.
        EXPECT_EQ(trovate.contiene(i), attesa) << valute[static_cast<size_t>(i)].codice;
    }
}

// The cases franchi and Fr. each give the three indices 2, 5 and 7. The case named
// PoundSignLiraOrIrishPound gives 1 and 6. sterline and USD give nothing, and lirette shows that a
// name is not found inside a longer word.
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

// unica returns an index only for a one-member set. comuni intersects two sets: {2, 5, 7} from
// franchi with {5} from FF leaves {5}, so unica gives 5. {3} from DM with {1} from lire leaves an
// empty set.
TEST(Monete, OnlyASingleCurrencyIsUnique) {
    EXPECT_EQ(cercavaluta("lire").unica(), 1);
    EXPECT_EQ(cercavaluta("franchi").unica(), std::nullopt);
    EXPECT_EQ(cercavaluta("xyz").unica(), std::nullopt);
    EXPECT_EQ(cercavaluta("franchi").comuni(cercavaluta("FF")).unica(), 5);
    EXPECT_TRUE(cercavaluta("DM").comuni(cercavaluta("lire")).vuota());
}

struct CasoScelta {
    const char* nome;
    const char* segno;   // the pasted amount's mark, "" without one
    const char* chiesta; // what the user named beside it, "" when nothing
    Scelta::Esito esito;
    // Compared only when esito is trovata.
    int valuta;
};

class SceltaValuta : public testing::TestWithParam<CasoScelta> {};

// The first argument is the set from the amount's mark, the second the set from what the user
// named. Every ambigua case in the table starts from Fr., so the candidates must be the full
// franchi set.
TEST_P(SceltaValuta, AgreesOrSaysWhyNot) {
    const auto& c = GetParam();
    Scelta s = sceglivaluta(cercavaluta(c.segno), cercavaluta(c.chiesta));
    EXPECT_EQ(s.esito, c.esito);
    if (c.esito == Scelta::trovata) {
        EXPECT_EQ(s.valuta, c.valuta);
    }
    if (c.esito == Scelta::ambigua) {
        EXPECT_EQ(s.candidate, cercavaluta("franchi"));
    }
}

// Traces: Fr. {2, 5, 7} with FRF {5} narrows to 5. DM {3} with lire {1} share nothing, giving
// discordi. Fr. with franchi still leaves three, giving ambigua. Two empty sets give nessuna.
INSTANTIATE_TEST_SUITE_P(
    Casi, SceltaValuta,
    testing::Values(CasoScelta{"MarkAlone", "L.", "", Scelta::trovata, 1},
                    CasoScelta{"NamedAlone", "", "marchi", Scelta::trovata, 3},
                    CasoScelta{"BothAgree", "L.", "ITL", Scelta::trovata, 1},
                    CasoScelta{"NameNarrowsTheMark", "Fr.", "FRF", Scelta::trovata, 5},
                    CasoScelta{"Neither", "", "", Scelta::nessuna, 0},
                    CasoScelta{"TheyDisagree", "DM", "lire", Scelta::discordi, 0},
                    CasoScelta{"MarkAloneAmbiguous", "Fr.", "", Scelta::ambigua, 0},
                    CasoScelta{"StillAmbiguous", "Fr.", "franchi", Scelta::ambigua, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoRiga {
    const char* nome;
    const char* segno;
    // The row index the user had selected before pasting.
    int scelta; // the chosen row
    Scelta::Esito esito;
    int riga;
};

class RigaIncollata : public testing::TestWithParam<CasoRiga> {};

TEST_P(RigaIncollata, GoesWhereTheMarkSays) {
    const auto& c = GetParam();
    // rigaincollata takes the mark's set and the selected row index instead of a second set.
    Scelta s = rigaincollata(cercavaluta(c.segno), c.scelta);
    EXPECT_EQ(s.esito, c.esito);
    if (c.esito == Scelta::trovata) {
        EXPECT_EQ(s.valuta, c.riga);
    }
}

// With no mark the selected row stays. A mark naming one other currency moves the amount there, as
// L. does from row 0 to row 1. A row already among the mark's candidates keeps the amount, such as
// row 7 for Fr. or row 1 for the case named PoundSignInTheLireRow. Fr. in row 0, outside {2, 5,
// 7}, is ambigua.
INSTANTIATE_TEST_SUITE_P(
    Casi, RigaIncollata,
    testing::Values(CasoRiga{"NoMarkStaysInTheChosenRow", "", 0, Scelta::trovata, 0},
                    CasoRiga{"LireMarkInTheEuroRow", "L.", 0, Scelta::trovata, 1},
                    CasoRiga{"MarkOfTheChosenRow", "DM", 3, Scelta::trovata, 3},
                    CasoRiga{"FrInAFrancRowStaysThere", "Fr.", 7, Scelta::trovata, 7},
                    CasoRiga{"PoundSignInTheLireRow", "\xC2\xA3", 1, Scelta::trovata, 1},
                    CasoRiga{"FrInTheEuroRowIsAmbiguous", "Fr.", 0, Scelta::ambigua, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
