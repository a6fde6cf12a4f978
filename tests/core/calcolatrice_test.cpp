// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcolatrice.h"
#include "caso.h"
#include "importo.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace cambiolo;

namespace {

// '~' stands for the Delete key going down; every other character is typed.
Esito premi(Calcolatrice& c, char tasto) {
    // The Delete key goes down with a modifier value of 0, which clears; other modifier values are
    // tested by TastoCanc.
    return tasto == '~' ? c.tastocanc(TastoGiu::Canc, 0) : c.tasto(tasto);
}

// Collects the readout on opening and then after each key, so two key sequences can be compared
// readout by readout.
std::vector<std::string> letture(const char* inizio, const char* tasti) {
    Calcolatrice c;
    c.avvia(inizio);
    std::vector<std::string> lette{c.readout()};
    for (const char* t = tasti; *t; ++t) {
        premi(c, *t);
        lette.push_back(c.readout());
    }
    return lette;
}

// A rifiutato of -1 matches no key index, so every key is then expected to be Fatto.
struct Sequenza {
    const char* nome;
    const char* inizio; // the converter's text the calculator opens on
    const char* tasti;
    std::vector<std::string> attese; // the readout on opening, then after each key
    int rifiutato = -1;              // the one key whose outcome is not Fatto
    Esito esito = Esito::Fatto;
};

class Sequenze : public testing::TestWithParam<Sequenza> {};

TEST_P(Sequenze, ShowsTheReadoutAfterEachKey) {
    const auto& s = GetParam();
    // Without one expected readout per key plus the opening one, the indexing below would read
    // past attese.
    ASSERT_EQ(std::strlen(s.tasti) + 1, s.attese.size());
    Calcolatrice c;
    c.avvia(s.inizio);
    EXPECT_EQ(c.readout(), s.attese[0]) << "on opening";
    for (int i = 0; s.tasti[i]; ++i) {
        Esito esito = premi(c, s.tasti[i]);
        EXPECT_EQ(c.readout(), s.attese[static_cast<size_t>(i) + 1]) << "after key " << i;
        // Only the key at index rifiutato expects s.esito; for every other key Fatto is expected.
        EXPECT_EQ(esito, i == s.rifiutato ? s.esito : Esito::Fatto) << "after key " << i;
    }
}

// A number still being typed shows a trailing comma, such as "5,", while a result shows none, such
// as "8". In the percent cases 200+10% turns 10 into 0,1 and equals gives 20, 200 times 0,1, so
// the percent makes the pending addition a product. In the division case the equals at index 3 is
// refused, the readout returns to 7, and typing 2 and equals then shows 2.
INSTANTIATE_TEST_SUITE_P(
    Calcoli, Sequenze,
    testing::Values(
        Sequenza{"EqualsThenContinuesFromTheResult",
                 "",
                 "5+3=+2=",
                 {"0,", "5,", "5,", "3,", "8", "8", "2,", "10"}},
        Sequenza{
            "SecondOperatorEvaluates", "", "5+3+2=", {"0,", "5,", "5,", "3,", "8", "2,", "10"}},
        Sequenza{"DivisionWithAFraction", "", "10/4=", {"0,", "1,", "10,", "10,", "4,", "2,5"}},
        Sequenza{
            "OneThirdToFifteenDigits", "", "1/3=", {"0,", "1,", "1,", "3,", "0,333333333333333"}},
        Sequenza{"MinusFirstStartsANegativeNumber",
                 "",
                 "-5+2=",
                 {"0,", "-0,", "-5,", "-5,", "2,", "-3"}},
        Sequenza{"MinusAfterAnOperatorStartsTheSecondNumber",
                 "",
                 "5+-3=",
                 {"0,", "5,", "5,", "-", "-3,", "2"}},
        Sequenza{"MinusAfterAResultSubtracts",
                 "",
                 "5+3=-2=",
                 {"0,", "5,", "5,", "3,", "8", "8", "2,", "6"}},
        Sequenza{"CommaAfterZero", "", "0,5", {"0,", "0,", "0,", "0,5"}},
        Sequenza{"CommaAfterMinus", "", "-,5", {"0,", "-0,", "-0,", "-0,5"}},
        Sequenza{"DigitsGoBeforeTheCommaUntilItIsTyped",
                 "",
                 "123,4",
                 {"0,", "1,", "12,", "123,", "123,", "123,4"}},
        Sequenza{"DivisionByZeroKeepsTheFirstOperandAndLeavesEqualsPending",
                 "",
                 "7/0=2=",
                 {"0,", "7,", "7,", "0,", "7,", "2,", "2"},
                 3,
                 Esito::DivisionePerZero},
        Sequenza{"ClearEntryKeepsThePendingAddition",
                 "",
                 "5+3e4=",
                 {"0,", "5,", "5,", "3,", "0,", "4,", "9"}},
        Sequenza{"ClearEntryThenEqualsDropsThePendingAddition",
                 "",
                 "5+3e=",
                 {"0,", "5,", "5,", "3,", "0,", "0,"}},
        Sequenza{"PercentOfTheSecondOperandReplacesTheAddition",
                 "",
                 "200+10%=",
                 {"0,", "2,", "20,", "200,", "200,", "1,", "10,", "0,1", "20"}},
        Sequenza{"PercentOfTheSecondOperandMultiplies",
                 "",
                 "200X10%=",
                 {"0,", "2,", "20,", "200,", "200,", "1,", "10,", "0,1", "20"}},
        Sequenza{"PercentTwiceFreezesTheOperators",
                 "",
                 "5+3%%+2=",
                 {"0,", "5,", "5,", "3,", "0,03", "0,0003", "0,0003", "2,", "2,"}},
        Sequenza{"CEndsTheFreeze",
                 "",
                 "5+3%%c2+1=",
                 {"0,", "5,", "5,", "3,", "0,03", "0,0003", "0,", "2,", "2,", "1,", "3"}},
        Sequenza{"LoneMinusTakenAsTheFirstOperandReadsAsZero",
                 "",
                 "5/-=0=",
                 {"0,", "5,", "5,", "-", "-", "-0,", "0"},
                 5,
                 Esito::DivisionePerZero},
        Sequenza{"PercentOfALoneMinusIsZero", "", "5+-%", {"0,", "5,", "5,", "-", "0"}},
        Sequenza{"AsteriskAndEnterDoNothingParenthesisMultiplies",
                 "",
                 "3*\r)4=",
                 {"0,", "3,", "3,", "3,", "3,", "4,", "12"}},
        Sequenza{
            "DeleteForgetsTheFirstOperand", "", "5+~%5=", {"0,", "5,", "5,", "0,", "0", "5,", "0"}},
        Sequenza{"OpensOnAWholeAmountAsTheNumberBeingTyped",
                 "1000",
                 "5+1=",
                 {"1000,", "10005,", "10005,", "1,", "10006"}},
        Sequenza{"OpensOnAnAmountWithACommaUnchanged", "1936,27", "5", {"1936,27", "1936,275"}},
        Sequenza{
            "OpensOnAnAmountWithoutTheBlanksAroundIt", " 1936,27\t", "5", {"1936,27", "1936,275"}},
        Sequenza{"OpensOnANegativeAmount", "-3", "+1=", {"-3,", "-3,", "1,", "-2"}},
        Sequenza{"OpensOnANegativeFraction", "-2,5", "1", {"-2,5", "-2,51"}},
        Sequenza{"OpensOnALoneCommaAsNothingEntered", ",", "5", {"0,", "5,"}},
        Sequenza{
            "OpensOnAHugeWholeAmountWithFifteenDigits", "1E+23", "", {"100000000000000000000000,"}},
        Sequenza{"OpensOnAnAmountBeyondTheRangeAsNothingEntered", "1,5E+3080", "", {"0,"}},
        Sequenza{"ProductBeyondTheRangeIsRefusedLikeDivisionByZero",
                 "1,5E+308",
                 "X2=3=",
                 {"1,5E+308", "1,5E+308", "2,", "1,5E+308", "3,", "3"},
                 2,
                 Esito::FuoriLimite},
        Sequenza{
            "ResultWhoseTextWouldReadAsInfiniteIsRefused",
            "1,7976931348623157E+308",
            "X1=",
            {"1,7976931348623157E+308", "1,7976931348623157E+308", "1,", "1,7976931348623157E+308"},
            2,
            Esito::FuoriLimite},
        Sequenza{"PercentOfAReadoutBeyondTheRangeIsRefused",
                 "1,5E+308",
                 "0%",
                 {"1,5E+308", "1,5E+3080", "1,5E+3080"},
                 1,
                 Esito::FuoriLimite}),
    [](const auto& info) { return std::string(info.param.nome); });

// Each pair of keys is pressed between 12 and 3 followed by equals, and the two sequences must
// give the same readouts at every step: comma and full stop, the two division signs, X with
// parenthesis and with lower case x, e with E and with backspace, and c with C.
TEST(Calcolatrice, KeysWithTheSameActionActAlike) {
    const char* coppie[] = {",.", "/:", "X)", "Xx", "eE", "e\b", "cC"};
    for (const char* coppia : coppie) {
        std::string uno = std::string("12") + coppia[0] + "3=";
        std::string altro = std::string("12") + coppia[1] + "3=";
        EXPECT_EQ(letture("", uno.c_str()), letture("", altro.c_str())) << coppia;
    }
}

// Modifier values 0 to 3 are expected to clear; 4 and 5 and the Insert key are expected to leave 5
// + 3 in place.
struct Canc {
    const char* nome;
    TastoGiu tasto;
    int shift;
    const char* atteso; // the readout after 5 + 3, that key, and =
};

class TastoCanc : public testing::TestWithParam<Canc> {};

// A key that clears leaves 0, for equals to show as "0,"; a key that is ignored lets equals finish
// 5 + 3 as "8".
TEST_P(TastoCanc, ClearsOnlyOnDeleteWithoutAlt) {
    const auto& k = GetParam();
    Calcolatrice c;
    c.avvia("");
    for (char t : std::string("5+3"))
        c.tasto(t);
    c.tastocanc(k.tasto, k.shift);
    c.tasto('=');
    EXPECT_EQ(c.readout(), k.atteso);
}

INSTANTIATE_TEST_SUITE_P(Tasti, TastoCanc,
                         testing::Values(Canc{"Delete", TastoGiu::Canc, 0, "0,"},
                                         Canc{"ShiftDelete", TastoGiu::Canc, 1, "0,"},
                                         Canc{"CtrlDelete", TastoGiu::Canc, 2, "0,"},
                                         Canc{"CtrlShiftDelete", TastoGiu::Canc, 3, "0,"},
                                         Canc{"AltDelete", TastoGiu::Canc, 4, "8"},
                                         Canc{"AltShiftDelete", TastoGiu::Canc, 5, "8"},
                                         Canc{"Insert", TastoGiu::Altro, 0, "8"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The fraction typed after reopening multiplies the operand taken before closing.
TEST(Calcolatrice, OperandsOutliveAReopeningButNotC) {
    Calcolatrice c;
    for (char t : std::string("5+"))
        c.tasto(t);
    c.avvia("");
    for (char t : std::string("%5="))
        c.tasto(t);
    EXPECT_EQ(c.readout(), "25");

    // C drops the 5 held from before, so the same keys after reopening give 0 instead of 25.
    c.tasto('C');
    c.avvia("");
    for (char t : std::string("%5="))
        c.tasto(t);
    EXPECT_EQ(c.readout(), "0");
}

TEST(Calcolatrice, RandomKeysAlwaysLeaveAReadableReadout) {
    // '|' closes and reopens the calculator on its own readout, as the converter mirrors it.
    const std::string tasti = "0123456789,.+-X/=%)*ceC~|";
    const char* aperture[] = {"",        "1000", "-2,5", "1,5E+308", "1,7976931348623157E+308",
                              "1,5E-300"};
    // A fixed seed makes every run press the same keys, so a failure reported with its key history
    // can be replayed.
    std::mt19937 caso(1998);
    for (int prova = 0; prova < 300; ++prova) {
        Calcolatrice c;
        // Runs cycle through the six opening texts, including amounts near the largest double and
        // a tiny one, so out-of-range results come up often.
        c.avvia(aperture[prova % std::size(aperture)]);
        std::string storia;
        for (int i = 0; i < 300; ++i) {
            char t = tasti[caso() % tasti.size()];
            storia += t;
            // Reopening on its own readout checks that every readout the calculator shows can be
            // read back in by avvia.
            if (t == '|')
                c.avvia(std::string(c.readout()));
            else
                premi(c, t);
            const std::string& r = c.readout();
            // A lone minus is a readout the calculator shows after a minus that starts a number,
            // so it is accepted even though it is not a number.
            ASSERT_TRUE(r == "-" || convertinumero(r)) << r << " after " << storia;
            // Only digits, the comma, both signs and the exponent's E may appear, so no locale
            // text or word for infinity ever reaches the readout.
            ASSERT_EQ(r.find_first_not_of("0123456789,-+E"), std::string::npos)
                << r << " after " << storia;
        }
    }
}

} // namespace
