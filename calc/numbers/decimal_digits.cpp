// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/decimal_digits.h"

#include "calc/extended/double_bits.h"
#include "calc/extended/uint128.h"
#include "calc/numbers/big_integer.h"

#include <array>

namespace velirad {
namespace {

constexpr std::uint64_t lowestDigits = 100'000'000'000'000; // 10^14
constexpr std::uint64_t digitsLimit = 1'000'000'000'000'000; // 10^15

constexpr std::array<std::uint64_t, 20> powersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// floor(significand x 2^binary x 10^decimal), and how the rest compares
// with one half: below (-1), at (0) or above (1).
struct Scaled {
    std::uint64_t quotient;
    int rest;
};

// When 10^decimal is a whole number below 2^64 and the shift leaves the
// product in 128 bits: the values from 10^-5 up to 10^15, which the
// calculation writes.
bool fitsInOneProduct(int binary, int decimal) noexcept { return decimal >= 0 && decimal <= 19 && binary > -117; }

Scaled scaleInOneProduct(std::uint64_t significand, int binary, int decimal) noexcept
{
    const uint128 product = static_cast<uint128>(significand) * powersOfTen[static_cast<std::size_t>(decimal)];
    if (binary >= 0) return {static_cast<std::uint64_t>(product << binary), -1};
    const int drop = -binary;
    const uint128 quotient = product >> drop;
    const uint128 rest = product - (quotient << drop);
    const uint128 half = static_cast<uint128>(1) << (drop - 1);
    return {static_cast<std::uint64_t>(quotient), rest < half ? -1 : rest == half ? 0 : 1};
}

// Anywhere else, in big integers: the quotient, below 2^60, a bit at a time.
Scaled scaleExactly(std::uint64_t significand, int binary, int decimal)
{
    BigInteger numerator(significand), denominator(1);
    if (binary > 0) numerator.shiftLeft(binary);
    else denominator.shiftLeft(-binary);
    BigInteger& scaled = decimal > 0 ? numerator : denominator;
    scaled.multiplyByPowerOfFive(decimal > 0 ? decimal : -decimal);
    scaled.shiftLeft(decimal > 0 ? decimal : -decimal);
    std::uint64_t quotient = 0;
    for (int bit = 60; bit >= 0; --bit) {
        BigInteger part = denominator;
        part.shiftLeft(bit);
        if (compare(numerator, part) >= 0) {
            numerator.subtract(part);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    numerator.shiftLeft(1); // twice the rest, against the denominator
    return {quotient, compare(numerator, denominator)};
}

} // namespace

DecimalDigits fifteenDigits(double value)
{
    const auto bits = doubleBits(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t significand = biased ? fraction | (std::uint64_t{1} << 52) : fraction;
    const int binary = (biased ? biased : 1) - 1075;

    // The order of ten from the order of two (78913 / 2^18 is just below
    // log10 2): this or the next, whichever the one product can take, then
    // put right where it is one off.
    const int orderOfTwo = binary + bitWidth(significand) - 1;
    const int lowerOrder = (orderOfTwo * 78913) >> 18;
    int exponent = fitsInOneProduct(binary, 14 - lowerOrder) ? lowerOrder : lowerOrder + 1;
    for (;;) {
        const int decimal = 14 - exponent;
        const Scaled scaled = fitsInOneProduct(binary, decimal) ? scaleInOneProduct(significand, binary, decimal)
                                                                : scaleExactly(significand, binary, decimal);
        if (scaled.quotient >= digitsLimit) {
            ++exponent;
            continue;
        }
        if (scaled.quotient < lowestDigits) {
            --exponent;
            continue;
        }
        const bool up = scaled.rest > 0 || (scaled.rest == 0 && (scaled.quotient & 1));
        const std::uint64_t digits = scaled.quotient + (up ? 1 : 0);
        if (digits == digitsLimit) return {lowestDigits, exponent + 1};
        return {digits, exponent};
    }
}

} // namespace velirad
