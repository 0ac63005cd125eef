// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>

// The limits of the number texts and of the 80-bit extended format they are
// read into, in one place.
namespace velirad::format {

// The extended format: a 64-bit significand; the least subnormal is 2^-16445,
// and values from 2^16384 up are beyond the range.
inline constexpr int significandBits = 64;
inline constexpr int lowestBinaryExponent = -16445;
inline constexpr int binaryExponentLimit = 16384;

// A value of 10^4934 or more is beyond the range (the largest is about
// 1.19e4932); one below 10^-4951 is below half the least subnormal and reads as 0.
inline constexpr long long decimalOrderAboveRange = 4934;
inline constexpr long long decimalOrderBelowHalfLeast = -4951;

// Decimal reader. Exponent digits are taken only while the exponent is below
// this; further digits make the text not a number.
inline constexpr int exponentCutoff = 500;
// More significant digits than any half-way point between two extended
// values has cannot change the rounding, except through whether they are all zero.
inline constexpr std::size_t digitCutoff = 12000;
// The fast path: a whole number of up to 19 digits (below 2^64) times a power
// of ten that the format holds exactly (5^27 < 2^64).
inline constexpr int fastPathDigits = std::numeric_limits<unsigned long long>::digits10;
inline constexpr int exactPowerOfTenLimit = 27;

// Writer: 15 significant digits; fixed notation from 10^-4 up to below 10^15.
inline constexpr int significantDigits = 15;
inline constexpr int lowestFixedExponent = -4;
inline constexpr int fixedExponentLimit = 15;

constexpr int decimalDigitsOf(int value)
{
    int digits = 1;
    for (; value >= 10; value /= 10) ++digits;
    return digits;
}
// Decimal exponents of doubles have at most this many digits: the least
// subnormal lies max_digits10 orders of ten below the least normal double.
inline constexpr int exponentDigits = decimalDigitsOf(
    -(std::numeric_limits<double>::min_exponent10 - std::numeric_limits<double>::max_digits10));

// The longest text the writer gives: a sign, then the longest of "0.0001d...",
// "ddd...d.d" and "d.dd...dE-xxx".
inline constexpr std::size_t numberTextCapacity = static_cast<std::size_t>(
    1 + std::max({2 + (-lowestFixedExponent - 1) + significantDigits, significantDigits + 1,
                  2 + (significantDigits - 1) + 2 + exponentDigits}));

} // namespace velirad::format
