// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testoveloce.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace cambiolo;

namespace {

// Checks that appendiimporto writes exactly what the general writer testoimporto writes. The check
// covers every decimal count from 0 to 9, with and without thousands dots, on chosen edge values
// and 200000 random amounts. It also checks that appendinumero writes doubles that from_chars
// reads back unchanged. comeriga derives the expected text by dropping testoimporto's last
// character and, when no dots are wanted, every dot. veloce writes the same value into a fresh
// string through the fast path.
std::string comeriga(double x, int decimali, bool punti) {
    std::string testo = testoimporto(x, Formato(decimali));
    testo.pop_back();
    if (!punti)
        std::erase(testo, '.');
    return testo;
}

std::string veloce(double x, int decimali, bool punti) {
    std::string testo;
    appendiimporto(testo, x, Formato(decimali), punti);
    return testo;
}

// The values where a shortcut would go wrong: exact ties, ties just missed by the binary value,
// the edge of exact products, zeros and signs, and the general writer's ground.
TEST(AppendiImporto, WritesWhatTheRowsWriteAtTheEdges) {
    // The values include true ties such as 2.5 and 0.125, and decimals such as 1.005 and 2.675
    // whose binary value falls just off the written tie. There are integers at 2^52 and above,
    // where 9007199254740993.0 is not a double and reads as 2^53. The list ends with infinities,
    // NaN and the smallest subnormal.
    const double casi[] = {0,
                           -0.0,
                           0.5,
                           1.5,
                           2.5,
                           -2.5,
                           0.125,
                           0.375,
                           1.005,
                           2.675,
                           0.045,
                           1e-10,
                           -1e-10,
                           1936.27,
                           516.4568990894865,
                           999999.9999999,
                           4503599627370495.0,
                           4503599627370496.0,
                           9007199254740993.0,
                           1e15,
                           1e300,
                           -1e300,
                           HUGE_VAL,
                           -HUGE_VAL,
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::denorm_min()};
    for (double x : casi)
        for (int n = 0; n <= 9; ++n)
            for (bool punti : {true, false})
                EXPECT_EQ(veloce(x, n, punti), comeriga(x, n, punti)) << x << " " << n;
}

TEST(AppendiImporto, WritesWhatTheRowsWriteForRandomAmounts) {
    // A fixed seed makes any failure repeat. The exponent spreads magnitudes from 1e-12 to 1e17,
    // and odd k flips the sign.
    std::mt19937_64 caso(20260101);
    std::uniform_real_distribution<double> esponente(-12, 17);
    std::uniform_int_distribution<int> decimali(0, 9);
    for (int k = 0; k < 200000; ++k) {
        double x = std::pow(10.0, esponente(caso)) * (k % 2 ? -1 : 1);
        if (k % 4 == 0) // amounts as a conversion makes them
            x = std::round(x) / 1936.27 * 6.55957;
        int n = decimali(caso);
        // Only the dotted form is compared here, and ASSERT stops at the first mismatch instead of
        // reporting thousands.
        ASSERT_EQ(veloce(x, n, true), comeriga(x, n, true)) << x << " " << n;
    }
}

TEST(AppendiNumero, ReadsBackAsTheSameDouble) {
    std::mt19937_64 caso(7);
    std::uniform_real_distribution<double> esponente(-30, 30);
    for (int k = 0; k < 20000; ++k) {
        // Positive magnitudes from 1e-30 to 1e30.
        double x = std::pow(10.0, esponente(caso));
        std::string testo;
        appendinumero(testo, x);
        double letto = 0;
        // from_chars reads a dot decimal whatever the locale, so the written text must use a dot
        // and hold enough digits to give back the same double.
        std::from_chars(testo.data(), testo.data() + testo.size(), letto);
        ASSERT_EQ(letto, x) << testo;
    }
    std::string testo;
    appendinumero(testo, 1936270);
    testo += ' ';
    appendinumero(testo, 1000000 / 1936.27);
    testo += ' ';
    appendinumero(testo, 1e21);
    // Whole numbers print with no decimal point, a quotient prints with a dot, and 1e21 switches
    // to exponent form.
    EXPECT_EQ(testo, "1936270 516.4568990894865 1e+21");
}

} // namespace
