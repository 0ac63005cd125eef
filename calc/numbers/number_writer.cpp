// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/number_writer.h"

#include "calc/numbers/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace velirad {

// Writes a double as text of up to 15 significant digits and returns the position after the last
// character, without a terminating zero; the caller provides the room. NaN, the infinities and
// zero of either sign return early, so fifteenDigits gets a positive finite value, the minus
// already written. Its digits lose their trailing zeros, and its exponent then picks fixed or E
// notation.
char* writeNumberTo(char* out, double value, char separator) noexcept
{
    if (std::isnan(value)) return std::copy_n("NAN", 3, out);
    if (std::isinf(value)) return value < 0 ? std::copy_n("-INF", 4, out) : std::copy_n("INF", 3, out);
    if (value == 0) { *out = '0'; return out + 1; }
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }

    // The value rounded to 15 significant digits.
    constexpr int significant = format::significantDigits;
    const DecimalDigits rounded = fifteenDigits(value);
    char digits[significant];
    std::uint64_t rest = rounded.digits;
    for (int i = significant - 1; i >= 0; --i, rest /= 10) digits[i] = static_cast<char>('0' + rest % 10);
    int digitCount = significant;
    while (digitCount > 1 && digits[digitCount - 1] == '0') --digitCount;
    const int exponent = rounded.exponent;

    if (exponent >= format::lowestFixedExponent && exponent < format::fixedExponentLimit) {
        if (exponent < 0) {
            *out++ = '0';
            *out++ = separator;
            // 0.00012 has exponent -4, so three zeros come before its digits 12.
            out = std::fill_n(out, -exponent - 1, '0');
            return std::copy_n(digits, digitCount, out);
        }
        const int integerDigits = exponent + 1;
        // 1500 has digits 15 and four integer places: two zeros fill up, with no separator.
        if (digitCount <= integerDigits) {
            out = std::copy_n(digits, digitCount, out);
            return std::fill_n(out, integerDigits - digitCount, '0');
        }
        out = std::copy_n(digits, integerDigits, out);
        *out++ = separator;
        return std::copy_n(digits + integerDigits, digitCount - integerDigits, out);
    }
    *out++ = digits[0];
    if (digitCount > 1) {
        *out++ = separator;
        out = std::copy_n(digits + 1, digitCount - 1, out);
    }
    *out++ = 'E';
    // to_chars writes no plus sign and no padding, so 10^20 ends in E20.
    return std::to_chars(out, out + 8, exponent).ptr;
}

} // namespace velirad
