// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/halfway_comparison.h"

#include "calc/numbers/big_integer.h"

#include <algorithm>
#include <cstdlib>

namespace velirad {
namespace {

// Compares digits x 10^exponent10 with (2 significand + 1) x 2^(lastBit - 1),
// the point half-way from significand x 2^lastBit to the next value up,
// exactly: both sides as whole numbers, the powers of two and five moved to
// whichever side keeps them whole. With plusOne, the digits' number plus one.
int compareAllWithHalfway(std::string_view digits, bool plusOne, long long exponent10, const ExtendedValue& below)
{
    BigInteger text = BigInteger::fromDigits(digits);
    if (plusOne) text.add(1);
    BigInteger halfway(2 * static_cast<uint128>(below.significand) + 1);
    const long long textTwos = exponent10;
    const long long halfwayTwos = below.lastBit - 1;
    if (exponent10 >= 0) {
        text.multiplyByPowerOfFive(exponent10);
    } else {
        BigInteger five(1);
        five.multiplyByPowerOfFive(-exponent10);
        halfway.multiply(five);
    }
    if (textTwos >= halfwayTwos) text.shiftLeft(textTwos - halfwayTwos);
    else halfway.shiftLeft(halfwayTwos - textTwos);
    return compare(text, halfway);
}

} // namespace

// Decided from a leading part of the digits that grows eightfold until it
// decides: a text next to a half-way point most often matches the point's
// few digits and then differs, or ends. A part
// whose power of five would cost far more than its digits is skipped: the
// whole text costs little more.
int compareWithHalfway(std::string_view digits, long long exponent10, const ExtendedValue& below)
{
    for (std::size_t length = std::min<std::size_t>(64, digits.size());; length = std::min(length * 8, digits.size())) {
        const std::string_view leading = digits.substr(0, length);
        const std::string_view rest = digits.substr(length);
        const long long scale = exponent10 + static_cast<long long>(rest.size());
        if (!rest.empty() && std::abs(scale) > 4 * static_cast<long long>(length)) continue;
        const int side = compareAllWithHalfway(leading, false, scale, below);
        if (side > 0 || rest.empty()) return side;
        // The rest adds less than one unit of the leading part's last digit.
        if (side == 0) return rest.find_first_not_of('0') == std::string_view::npos ? 0 : 1;
        if (compareAllWithHalfway(leading, true, scale, below) <= 0) return -1;
    }
}

} // namespace velirad
