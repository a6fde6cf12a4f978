// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>

namespace cambiolo {

// A natural number of up to 512 bits, enough for an index ratio with every link and an amount
// in its numerator: exact where a binary double would misplace a rounding tie (200,1 / 200,0
// is 1,0005 exactly, a hair below or above it as doubles). Only what rounding a product of
// published decimals needs: multiply, add, divide by a factor, compare.
class Naturale {
public:
    // Every factor and divisor stays below 2^47, so a 16-bit digit times it, plus the carry,
    // fits 64 bits.
    static constexpr std::uint64_t fattoremassimo = std::uint64_t{1} << 47;

    explicit Naturale(std::uint64_t n = 0) {
        for (auto& c : cifre) {
            c = n & 0xFFFF;
            n >>= 16;
        }
    }

    Naturale& operator*=(std::uint64_t f) {
        assert(f < fattoremassimo);
        std::uint64_t riporto = 0;
        for (auto& c : cifre) {
            riporto += c * f;
            c = riporto & 0xFFFF;
            riporto >>= 16;
        }
        assert(riporto == 0);
        return *this;
    }

    Naturale& operator+=(const Naturale& altro) {
        std::uint64_t riporto = 0;
        for (std::size_t i = 0; i < n; ++i) {
            riporto += cifre[i] + altro.cifre[i];
            cifre[i] = riporto & 0xFFFF;
            riporto >>= 16;
        }
        assert(riporto == 0);
        return *this;
    }

    // Divides by d, rounding down.
    Naturale& operator/=(std::uint64_t d) {
        assert(d > 0 && d < fattoremassimo);
        std::uint64_t resto = 0;
        for (std::size_t i = n; i-- > 0;) {
            resto = (resto << 16) | cifre[i];
            cifre[i] = resto / d;
            resto %= d;
        }
        return *this;
    }

    friend bool operator<(const Naturale& a, const Naturale& b) {
        for (std::size_t i = n; i-- > 0;)
            if (a.cifre[i] != b.cifre[i])
                return a.cifre[i] < b.cifre[i];
        return false;
    }

    // The value, when it fits 63 bits.
    std::optional<std::int64_t> valore() const {
        for (std::size_t i = 4; i < n; ++i)
            if (cifre[i] != 0)
                return std::nullopt;
        if (cifre[3] >= 0x8000)
            return std::nullopt;
        std::uint64_t v = 0;
        for (std::size_t i = 4; i-- > 0;)
            v = (v << 16) | cifre[i];
        return static_cast<std::int64_t>(v);
    }

private:
    static constexpr std::size_t n = 32;
    // Base 2^16, least significant first.
    std::array<std::uint64_t, n> cifre{};
};

} // namespace cambiolo
