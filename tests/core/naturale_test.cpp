// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "naturale.h"

#include <gtest/gtest.h>

using namespace cambiolo;

namespace {

// 10^n as a Naturale.
Naturale dieci(int n) {
    // Starts at 1 and multiplies by 10 n times, so dieci(0) is 1 and dieci(40) is far past 64
    // bits.
    Naturale x(1);
    for (int i = 0; i < n; ++i)
        x *= 10;
    return x;
}

TEST(Naturale, ProductsBeyondSixtyFourBitsDivideBackExactly) {
    // (10^40 x 1936270 + 12345) / 1936270 / 10^40 leaves 1: every step rounds down.
    Naturale n = dieci(40);
    n *= 1936270;
    n += Naturale(12345);
    n /= 1936270;
    // 12345 is below the divisor, so the quotient is exactly 10^40; that is too large for valore,
    // which returns nothing.
    EXPECT_FALSE(n.valore());
    for (int i = 0; i < 40; ++i)
        n /= 10;
    EXPECT_EQ(n.valore(), 1);
}

TEST(Naturale, ComparesByMagnitudeNotByLowDigits) {
    Naturale grande = dieci(30);
    // 2^64-1 fills a whole 64-bit word yet is below 10^30, so the order must come from the
    // magnitude.
    Naturale piccolo(0xFFFFFFFFFFFFFFFFull);
    EXPECT_TRUE(piccolo < grande);
    EXPECT_FALSE(grande < piccolo);
    EXPECT_FALSE(grande < dieci(30));
}

TEST(Naturale, ValueOnlyWhenItFitsSixtyThreeBits) {
    EXPECT_EQ(Naturale(0x7FFFFFFFFFFFFFFFull).valore(), 0x7FFFFFFFFFFFFFFF);
    // valore only yields values up to 2^63-1, so 2^63 gives nothing.
    EXPECT_FALSE(Naturale(0x8000000000000000ull).valore());
    EXPECT_EQ(Naturale(0).valore(), 0);
}

} // namespace
