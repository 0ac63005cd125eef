// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stages of the decimal conversion seen from outside the reader: its
// table of powers of ten against the exact powers, and its roundings next to
// half-way points across the whole range against glibc's reader.
#include "calc/numbers/big_integer.h"
#include "calc/numbers/decimal_reader.h"
#include "calc/numbers/powers_of_ten.h"
#include "tests/support/extended_expectation.h"
#include "tests/support/halfway_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <random>
#include <string>

namespace velirad {
namespace {

// Compares a x 2^aTwos with b x 2^bTwos exactly.
int compareScaled(BigInteger a, long long aTwos, BigInteger b, long long bTwos)
{
    if (aTwos >= bTwos) a.shiftLeft(aTwos - bTwos);
    else b.shiftLeft(bTwos - aTwos);
    return compare(a, b);
}

// Each entry is the power cut off at 128 bits: S x 2^e <= 10^(+-n) < (S + 1) x 2^e,
// S with its top bit set. 10^n is 5^n x 2^n; 10^-n <= ... reads, times 5^n x 2^n,
// as 1 against S x 5^n x 2^(e + n).
TEST(PowersOfTen, EveryEntryIsThePowerCutOffAt128Bits)
{
    const PowersOfTen& table = powersOfTen();
    for (int i = 0; i < PowersOfTen::size; ++i) {
        const long long n = 1LL << i;
        BigInteger five(1);
        five.multiplyByPowerOfFive(n);
        for (const bool negative : {false, true}) {
            const Wide& entry = (negative ? table.negative : table.positive)[static_cast<std::size_t>(i)];
            SCOPED_TRACE((negative ? "10^-" : "10^") + std::to_string(n));
            EXPECT_EQ(entry.significand >> 127, 1u);
            BigInteger at(entry.significand);
            BigInteger above(entry.significand);
            above.add(1);
            if (negative) {
                at.multiply(five);
                above.multiply(five);
                EXPECT_LE(compareScaled(at, entry.exponent + n, BigInteger(1), 0), 0);
                EXPECT_GT(compareScaled(above, entry.exponent + n, BigInteger(1), 0), 0);
            } else {
                EXPECT_LE(compareScaled(at, entry.exponent, five, n), 0);
                EXPECT_GT(compareScaled(above, entry.exponent, five, n), 0);
            }
        }
    }
}

// An extended value of about 10^order, as significand x 2^exponent with the
// exponent no lower than the least subnormal's.
std::pair<std::uint64_t, int> extendedNear(int order, std::mt19937_64& random)
{
    // Drawn one after the other: the operands of + may be evaluated in any order.
    const auto lead = 1 + random() % 9;
    const auto fraction = random() % 1'000'000'000;
    const std::string text = std::to_string(lead) + "." + std::to_string(fraction) + "e" + std::to_string(order);
    const Extended value = parseDecimal(text, '.').value();
    const int biased = value.signAndExponent() & 0x7FFF;
    return {value.significand(), (biased == 0 ? 1 : biased) - 16446};
}

// The texts at, just below and just above each half-way point, every
// seventeenth decimal order from the least subnormal's to the largest
// value's, must round as glibc rounds them (where it reads the x87's
// format; elsewhere as they did on x86-64). The near texts differ from the
// point after its last digit, so their leading 38 digits are the point's:
// for the points of up to 38 digits (values from 2^64 to 10^38 and so on),
// the digits after the 38th begin with 99 below and 00 above, and the
// leading digits stand for the text within a hair.
TEST(DecimalConversion, RoundsAsTheCLibraryNextToHalfwayPointsOfEveryOrder)
{
    std::mt19937_64 random(2026);
    ReadingDigest digest;
    int points = 0;
    for (int order = -4950; order <= 4932; order += 17) {
        const auto [significand, exponent] = extendedNear(order, random);
        const std::string half = halfwayText(significand, exponent);
        const std::size_t e = half.find('e');
        const std::string digits = half.substr(0, e);
        const std::string exponentPart = half.substr(e);
        std::string below = digits;
        below.back() = static_cast<char>(below.back() - 1); // a half-way point ends in 5
        const std::string texts[] = {half, below + "99999999999999999999" + exponentPart,
                                     digits + "00000000000000000001" + exponentPart};
        for (const std::string& text : texts) {
            const auto value = parseDecimal(text, '.');
            digest.add(value);
#if VELIRAD_HAS_X87_READER
            const auto reference = cLibraryReading(text);
            const std::string shown = text.substr(0, 50) + "... (" + std::to_string(text.size()) + " characters)";
            ASSERT_EQ(value.has_value(), reference.has_value()) << shown;
            if (value) {
                EXPECT_TRUE(sameBits(*value, *reference)) << "order " << order << ": " << shown;
            }
#endif
        }
        ++points;
    }
    EXPECT_GT(points, 500);
    EXPECT_EQ(digest.value(), 0x7FA8E2AD09BF708Au) << "the digest of the same readings on x86-64: " << std::hex << digest.value();
}

} // namespace
} // namespace velirad
