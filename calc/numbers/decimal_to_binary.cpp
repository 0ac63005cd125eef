// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/decimal_to_binary.h"

#include "calc/numbers/powers_of_ten.h"

#include <algorithm>
#include <cstdint>

namespace velirad {
namespace {

Wide normalised(uint128 value, long long exponent) noexcept
{
    const int shift = 128 - bitWidth(value);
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
