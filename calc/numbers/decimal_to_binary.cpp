// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/decimal_to_binary.h"

#include "calc/numbers/big_integer.h"

#include <array>
#include <cstdint>

namespace velirad {
namespace {

// A positive number significand x 2^exponent, the significand's top bit (127) set.
struct Wide {
    uint128 significand;
    long long exponent;
};

int leadingZeros(uint128 value) noexcept
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<std::uint64_t>(value));
}

Wide normalised(uint128 value, long long exponent) noexcept
{
    const int shift = leadingZeros(value);
    return {value << shift, exponent - shift};
}

// The top 128 bits of the product, cut off (never more than the true product).
Wide multiply(const Wide& a, const Wide& b) noexcept
{
    const auto aHigh = static_cast<std::uint64_t>(a.significand >> 64), aLow = static_cast<std::uint64_t>(a.significand);
    const auto bHigh = static_cast<std::uint64_t>(b.significand >> 64), bLow = static_cast<std::uint64_t>(b.significand);
    const uint128 high = static_cast<uint128>(aHigh) * bHigh;
    const uint128 middle1 = static_cast<uint128>(aHigh) * bLow;
    const uint128 middle2 = static_cast<uint128>(aLow) * bHigh;
    const uint128 low = static_cast<uint128>(aLow) * bLow;
    const uint128 middle = (low >> 64) + static_cast<std::uint64_t>(middle1) + static_cast<std::uint64_t>(middle2);
    uint128 top = high + (middle1 >> 64) + (middle2 >> 64) + (middle >> 64);
    const auto bottom = static_cast<std::uint64_t>(middle);
    long long exponent = a.exponent + b.exponent + 128;
    if (!(top >> 127)) { // both factors are at least 2^127: one shift normalises
        top = (top << 1) | (bottom >> 63);
        --exponent;
    }
    return {top, exponent};
}

// 10^(2^i) and 10^-(2^i) for i = 0..12, each cut off at 128 bits: enough
// for any decimal exponent the extended range reaches.
constexpr int tableSize = 13;

struct PowersOfTen {
    std::array<Wide, tableSize> positive;
    std::array<Wide, tableSize> negative;
};

PowersOfTen makePowersOfTen()
{
    PowersOfTen table{};
    for (int i = 0; i < tableSize; ++i) {
        const long long n = 1LL << i;
        BigInteger five(1);
        five.multiplyByPowerOfFive(n);
        const long long bits = five.bitLength();
        bool lower = false;
        // 10^n = 5^n x 2^n.
        table.positive[static_cast<std::size_t>(i)] = {five.top128(lower), bits - 128 + n};
        // 10^-n = 2^-n / 5^n: long division of 2^(bits + 127) by 5^n, one
        // quotient bit at a time; the quotient has 128 bits.
        BigInteger remainder(1);
        remainder.shiftLeft(bits - 1);
        uint128 quotient = 0;
        for (int bit = 127; bit >= 0; --bit) {
            remainder.shiftLeft(1);
            if (compare(remainder, five) >= 0) {
                remainder.subtract(five);
                quotient |= static_cast<uint128>(1) << bit;
            }
        }
        table.negative[static_cast<std::size_t>(i)] = {quotient, -(bits + 127) - n};
    }
    return table;
}

const PowersOfTen& powersOfTen()
{
    static const PowersOfTen table = makePowersOfTen();
    return table;
}

// Every product above cuts off less than one unit of its last bit, and each
// table entry holds less than one unit too, so 13 factors and 13 products
// stay below the true value by under 2^-122 of it. The leading 38 digits
// stand for the rest within 10^-37 < 2^-122 of it. 2^8 units of the last of
// 128 bits cover both with room.
constexpr uint128 errorBound = 256;

constexpr std::size_t leadingDigits = 38; // 10^38 < 2^127

} // namespace

RoundingBounds roundingBounds(std::string_view digits, bool moreDigits, long long exponent10)
{
    const std::size_t taken = std::min(digits.size(), leadingDigits);
    uint128 leading = 0;
    for (std::size_t i = 0; i < taken; ++i) leading = leading * 10 + static_cast<unsigned>(digits[i] - '0');
    const bool cut = moreDigits || taken < digits.size();
    long long exponent = exponent10 + static_cast<long long>(digits.size() - taken);

    Wide value = normalised(leading, 0);
    bool exact = true;
    const PowersOfTen& table = powersOfTen();
    const auto& powers = exponent < 0 ? table.negative : table.positive;
    if (exponent < 0) exponent = -exponent;
    for (std::size_t i = 0; exponent; ++i, exponent >>= 1) {
        if (!(exponent & 1)) continue;
        value = multiply(value, powers[i]);
        exact = false;
    }

    const ExtendedValue lower = roundToExtended(value.significand, value.exponent, false);
    if (exact && !cut) return {lower, lower};
    // The upper bound, carried into a 129th bit by halving.
    uint128 upper = value.significand + errorBound;
    long long upperExponent = value.exponent;
    if (upper < value.significand) {
        upper = (value.significand >> 1) + (errorBound >> 1) + 1;
        ++upperExponent;
    }
    return {lower, roundToExtended(upper, upperExponent, true)};
}

} // namespace velirad
