// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two-limb type that 32-bit builds compute with, against the compiler's
// own 128-bit type where there is one: every operation the conversion uses,
// on edge values and random ones. The 32-bit build has no type to compare
// with; there the conversion's own tests run on the two-limb type.
#include "calc/extended/two_limb_uint128.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace velirad {
namespace {

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 Builtin;

Builtin builtin(TwoLimbUint128 value) { return (Builtin{value.high()} << 64) | value.low(); }
TwoLimbUint128 twoLimb(Builtin value)
{
    return {static_cast<std::uint64_t>(value >> 64), static_cast<std::uint64_t>(value), 0};
}

std::vector<Builtin> values()
{
    const Builtin one = 1;
    std::vector<Builtin> all = {0, 1, 2, 3, 10, 1000000000, ~std::uint64_t{0}, one << 63, one << 64, (one << 64) + 1,
                                (one << 64) - 1, one << 127, ~Builtin{0}, ~Builtin{0} - 1, (one << 127) - 1};
    std::mt19937_64 random(128);
    for (int i = 0; i < 200; ++i) {
        const Builtin value = (Builtin{random()} << 64) | random();
        all.push_back(value);
        all.push_back(value >> (random() % 128)); // short ones too
    }
    return all;
}

TEST(TwoLimbUint128, ArithmeticAndComparisonsAgreeWithTheBuiltInType)
{
    const auto all = values();
    for (Builtin a : all) {
        for (Builtin b : all) {
            const TwoLimbUint128 x = twoLimb(a), y = twoLimb(b);
            ASSERT_EQ(builtin(x + y), a + b);
            ASSERT_EQ(builtin(x - y), a - b);
            ASSERT_EQ(builtin(x * y), a * b);
            ASSERT_EQ(builtin(x | y), a | b);
            ASSERT_EQ(builtin(x & y), a & b);
            ASSERT_EQ(x < y, a < b);
            ASSERT_EQ(x == y, a == b);
            ASSERT_EQ(x >= y, a >= b);
        }
    }
}

TEST(TwoLimbUint128, ShiftsAndConversionsAgreeWithTheBuiltInType)
{
    for (Builtin a : values()) {
        const TwoLimbUint128 x = twoLimb(a);
        for (int bits : {0, 1, 31, 32, 63, 64, 65, 100, 127}) {
            ASSERT_EQ(builtin(x << bits), a << bits) << bits;
            ASSERT_EQ(builtin(x >> bits), a >> bits) << bits;
            ASSERT_EQ(builtin(x >> static_cast<long long>(bits)), a >> bits) << bits;
        }
        ASSERT_EQ(static_cast<std::uint64_t>(x), static_cast<std::uint64_t>(a));
        ASSERT_EQ(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(a));
        ASSERT_EQ(static_cast<bool>(x), a != 0);
    }
    // From integers as the built-in type converts them: negative ones wrap.
    for (long long small : {0LL, 1LL, -1LL, -256LL, 9223372036854775807LL})
        ASSERT_EQ(builtin(TwoLimbUint128(small)), static_cast<Builtin>(small)) << small;
    ASSERT_EQ(builtin(TwoLimbUint128(~std::uint64_t{0})), Builtin{~std::uint64_t{0}});
    ASSERT_EQ(builtin(2 * TwoLimbUint128(~std::uint64_t{0}) + 1), 2 * Builtin{~std::uint64_t{0}} + 1);
}
#else
TEST(TwoLimbUint128, ArithmeticAndComparisonsAgreeWithTheBuiltInType)
{
    GTEST_SKIP() << "this compiler has no 128-bit type to compare with; the conversion's tests use the two-limb type";
}
#endif

// The division the extended type's quotients take where there is no 128-bit
// type: high:low by a 64-bit divisor above high, checked by multiplying
// back (and against the built-in type where there is one), at the edges and
// on random operands with divisors of every width.
TEST(TwoLimbUint128, DivisionByOneLimbLeavesTheRemainderBelowTheDivisor)
{
    std::mt19937_64 random(64);
    const std::uint64_t ones = ~std::uint64_t{0};
    struct Operands {
        std::uint64_t high, low, divisor;
    };
    std::vector<Operands> all = {{0, 0, 1}, {0, ones, 1}, {ones - 1, ones, ones}, {0, 1, ones}, {1, 0, 2},
                                 {std::uint64_t{1} << 63, 0, (std::uint64_t{1} << 63) + 1}, {ones - 1, 0, ones}};
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t divisor = std::max<std::uint64_t>(random() >> (random() % 64), 1);
        all.push_back({random() % divisor, random(), divisor});
    }
    for (const auto& [high, low, divisor] : all) {
        const auto [quotient, remainder] = TwoLimbUint128::divideByLimb(high, low, divisor);
        ASSERT_LT(remainder, divisor);
        const TwoLimbUint128 back = TwoLimbUint128(quotient) * TwoLimbUint128(divisor) + TwoLimbUint128(remainder);
        ASSERT_EQ(back, TwoLimbUint128(high, low, 0)) << high << ':' << low << " / " << divisor;
#if defined(__SIZEOF_INT128__)
        const Builtin dividend = (Builtin{high} << 64) | low;
        ASSERT_EQ(quotient, static_cast<std::uint64_t>(dividend / divisor));
#endif
    }
}

} // namespace
} // namespace velirad
