// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "lettere.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace cambiolo;

namespace {

// One case for numeroinlettere: a whole number and the single word it must give, with its parts
// joined and no spaces.
struct CasoNumero {
    const char* nome;
    // The widest case is 999999999999, the top of the miliardi range.
    std::uint64_t numero;
    const char* parola;
};

class NumeroInLettere : public testing::TestWithParam<CasoNumero> {};

// The result is compared with a UTF-8 literal, so each accented ending is checked byte for byte.
TEST_P(NumeroInLettere, WritesOneWordWithItsElisionsAndAccent) {
    EXPECT_EQ(numeroinlettere(GetParam().numero), GetParam().parola);
}

// The cases fix the elision and accent rules. A tens word drops its last vowel before uno and otto
// (21 gives ventuno, 38 gives trentotto) and keeps it before due. Cento drops its vowel only
// before otto and ottanta (108, 180) and keeps it before uno and undici. Mille always keeps its
// vowel (1008 gives milleotto). A final tre takes the accent (23, 103, 1003, 21000003), but a lone
// 3 does not, nor does tre before mila (3000, 103000). One thousand is mille and one million is
// unmilione, with the plurals mila, milioni and miliardi.
INSTANTIATE_TEST_SUITE_P(
    Regole, NumeroInLettere,
    testing::Values(CasoNumero{"Zero", 0, "zero"}, CasoNumero{"One", 1, "uno"},
                    CasoNumero{"LoneThreeHasNoAccent", 3, "tre"},
                    CasoNumero{"Eleven", 11, "undici"}, CasoNumero{"Eighteen", 18, "diciotto"},
                    CasoNumero{"TenOnly", 10, "dieci"}, CasoNumero{"TwentyOnly", 20, "venti"},
                    CasoNumero{"TenDropsVowelBeforeUno", 21, "ventuno"},
                    CasoNumero{"TenDropsVowelBeforeOtto", 38, "trentotto"},
                    CasoNumero{"TenKeepsVowelElsewhere", 22, "ventidue"},
                    CasoNumero{"TwentyThreeTakesAccent", 23, "ventitr\xC3\xA9"},
                    CasoNumero{"EightyEight", 88, "ottantotto"},
                    CasoNumero{"Hundred", 100, "cento"},
                    CasoNumero{"CentoKeepsVowelBeforeUno", 101, "centouno"},
                    CasoNumero{"CentoTreTakesAccent", 103, "centotr\xC3\xA9"},
                    CasoNumero{"CentoDropsVowelBeforeOtto", 108, "centotto"},
                    CasoNumero{"CentoKeepsVowelBeforeUndici", 111, "centoundici"},
                    CasoNumero{"CentoDropsVowelBeforeOttanta", 180, "centottanta"},
                    CasoNumero{"CentottantaEight", 188, "centottantotto"},
                    CasoNumero{"HundredsDropBeforeOttanta", 280, "duecentottanta"},
                    CasoNumero{"ThreeHundred", 300, "trecento"},
                    CasoNumero{"Thousand", 1000, "mille"}, CasoNumero{"MilleUno", 1001, "milleuno"},
                    CasoNumero{"MilleKeepsVowelBeforeOtto", 1008, "milleotto"},
                    CasoNumero{"MilleTreTakesAccent", 1003, "milletr\xC3\xA9"},
                    CasoNumero{"CheckExample", 1234, "milleduecentotrentaquattro"},
                    CasoNumero{"TwoThousand", 2000, "duemila"},
                    CasoNumero{"ThreeThousandNoAccentInside", 3000, "tremila"},
                    CasoNumero{"TwentyOneThousand", 21000, "ventunomila"},
                    CasoNumero{"HundredAndThreeThousand", 103000, "centotremila"},
                    CasoNumero{"OneMillion", 1000000, "unmilione"},
                    CasoNumero{"TwoMillion", 2000000, "duemilioni"},
                    CasoNumero{"MillionAndAThousand", 1001000, "unmilionemille"},
                    CasoNumero{"LireExample", 1250000, "unmilioneduecentocinquantamila"},
                    CasoNumero{"MillionsEndingInTre", 21000003, "ventunomilionitr\xC3\xA9"},
                    CasoNumero{"OneBillion", 1000000000, "unmiliardo"},
                    CasoNumero{"TwoBillion", 2000000000, "duemiliardi"},
                    CasoNumero{"BillionAndThree", 1000000003, "unmiliardotr\xC3\xA9"},
                    CasoNumero{"Largest", 999999999999,
                               "novecentonovantanovemiliardinovecentonovantanovemilioni"
                               "novecentonovantanovemilanovecentonovantanove"}),
    [](const auto& info) { return std::string(info.param.nome); });

// One case for inlettere: the amount, its currency index, the outcome expected, and the text,
// which must be empty when the amount is refused.
struct CasoImporto {
    const char* nome;
    double importo;
    int valuta;
    Lettere::Esito esito;
    const char* testo;
};

class ImportoInLettere : public testing::TestWithParam<CasoImporto> {};

// Both fields are checked, so a refused amount must also leave testo empty.
TEST_P(ImportoInLettere, WritesAsOnACheque) {
    auto lettere = inlettere(GetParam().importo, GetParam().valuta);
    EXPECT_EQ(lettere.esito, GetParam().esito);
    EXPECT_EQ(lettere.testo, GetParam().testo);
}

INSTANTIATE_TEST_SUITE_P(
    Assegni, ImportoInLettere,
    testing::Values(
        CasoImporto{"Euro", 1234.56, 0, Lettere::fatto, "euro milleduecentotrentaquattro/56"},
        CasoImporto{"EuroAlwaysTwoDigits", 12, 0, Lettere::fatto, "euro dodici/00"},
        CasoImporto{"EuroCentsOnly", 0.5, 0, Lettere::fatto, "euro zero/50"},
        CasoImporto{"EuroRoundedToCents", 516.456899, 0, Lettere::fatto,
                    "euro cinquecentosedici/46"},
        CasoImporto{"CentsRoundUpIntoTheWhole", 2.999, 0, Lettere::fatto, "euro tre/00"},
        CasoImporto{"Lire", 1250000, 1, Lettere::fatto, "lire unmilioneduecentocinquantamila"},
        CasoImporto{"LireAccent", 21000003, 1, Lettere::fatto, "lire ventunomilionitr\xC3\xA9"},
        CasoImporto{"LireRoundedToUnits", 1000.5, 1, Lettere::fatto, "lire milleuno"},
        CasoImporto{"MarksHaveCents", 1010.1, 3, Lettere::fatto, "marchi tedeschi milledieci/10"},
        CasoImporto{"PesetasHaveNone", 166.386, 4, Lettere::fatto,
                    "pesete spagnole centosessantasei"},
        CasoImporto{"LuxembourgFrancsFullName", 40, 7, Lettere::fatto,
                    "franchi lussemburghesi quaranta"},
        CasoImporto{"Zero", 0, 1, Lettere::fatto, "lire zero"},
        CasoImporto{"LargestEuro", 999999999999.99, 0, Lettere::fatto,
                    "euro novecentonovantanovemiliardinovecentonovantanovemilioni"
                    "novecentonovantanovemilanovecentonovantanove/99"},
        CasoImporto{"PastTheBillions", 1e12, 1, Lettere::troppogrande, ""},
        CasoImporto{"RoundsPastTheBillions", 999999999999.996, 0, Lettere::troppogrande, ""},
        CasoImporto{"Infinite", HUGE_VAL, 0, Lettere::troppogrande, ""},
        CasoImporto{"Negative", -5, 0, Lettere::negativo, ""},
        CasoImporto{"NegativeRoundingToZeroIsZero", -0.001, 0, Lettere::fatto, "euro zero/00"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
