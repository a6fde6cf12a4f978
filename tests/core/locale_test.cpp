// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Amount texts under a locale whose decimal point is not one byte: ps_AF.UTF-8 writes U+066B
// where C writes ".". The window runs in the user's locale, so nothing the core writes may
// depend on it. Run by CTest with LOCPATH pointing at the locale that tests/locale_straniera.sh
// compiled; skipped (exit 77) where it could not be.
#include "calcolatrice.h"
#include "caso.h"
#include "conversione.h"
#include "importo.h"
#include "incolla.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace cambiolo;

namespace {

struct CasoNumero {
    const char* nome;
    double x;
    const char* atteso;
};

class NumeroInLocale : public testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroInLocale, IsWrittenTheItalianWay) {
    EXPECT_EQ(testonumero(GetParam().x), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(Testi, NumeroInLocale,
                         testing::Values(CasoNumero{"Rate", 1936.27, "1936,27"},
                                         CasoNumero{"RateBelowOne", 0.787564, "0,787564"},
                                         CasoNumero{"Decimals", 6, "6"},
                                         CasoNumero{"Third", 1.0 / 3, "0,333333333333333"},
                                         CasoNumero{"Negative", -2.5, "-2,5"},
                                         CasoNumero{"Large", 1.5e20, "1,5E+20"},
                                         CasoNumero{"Small", 1e-7, "1E-07"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// 1000 lire, then the Euro row chosen, then the Lire row again: the box is refilled from each
// row's display, so the amounts follow the rounded 0,516457 euro, as they do in Italy.
TEST(ConversioneInLocale, RebasingOnAnotherRowKeepsTheAmount) {
    Formato sei = creaformato(6);
    auto righe = importi(leggiinput("1000", 1), sei);
    ASSERT_EQ(righe[0], "0,516457 ");
    std::string euro = testonumero(*convertinumero(righe[0]));
    EXPECT_EQ(euro, "0,516457");
    righe = importi(leggiinput(euro, 0), sei);
    EXPECT_EQ(righe[1], "1.000,000195 ");
    EXPECT_EQ(testonumero(*convertinumero(righe[1])), "1000,000195");
}

TEST(ConversioneInLocale, PastedInvoiceAmountReadsWhole) {
    auto valore = leggiincollato("L. 1.250.000");
    ASSERT_TRUE(valore);
    EXPECT_EQ(testonumero(*valore), "1250000");
}

TEST(CalcolatriceInLocale, DividesAndOpensOnTheInput) {
    Calcolatrice c;
    c.avvia("");
    for (char tasto : std::string("5000/3="))
        c.tasto(tasto);
    EXPECT_EQ(c.readout(), "1666,66666666667");
    c.avvia("1000");
    EXPECT_EQ(c.readout(), "1000,");
    c.avvia("1E+23");
    EXPECT_EQ(c.readout(), "100000000000000000000000,");
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // As the window does: Qt takes the user's locale at start-up.
    if (!std::setlocale(LC_ALL, "ps_AF.UTF-8")) {
        std::fprintf(stderr,
                     "*** SKIPPED: the locale ps_AF.UTF-8 is not available (LOCPATH=%s): "
                     "amount texts NOT checked under a foreign locale ***\n",
                     std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "");
        return 77;
    }
    // The check is only worth something if the locale really has a point of several bytes.
    if (std::strlen(std::localeconv()->decimal_point) < 2) {
        std::fprintf(stderr, "ps_AF.UTF-8 has a one-byte decimal point here\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
