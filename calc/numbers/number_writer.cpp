// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/number_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velirad {

char* writeNumberTo(char* out, double value, char separator) noexcept
{
    if (std::isnan(value)) return std::copy_n("NAN", 3, out);
    if (std::isinf(value)) return value < 0 ? std::copy_n("-INF", 4, out) : std::copy_n("INF", 3, out);
    if (value == 0) { *out = '0'; return out + 1; }
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }

    // "d.dd...de[+-]x": the value rounded to 15 significant digits.
    constexpr int significant = format::significantDigits;
    char scientific[format::numberTextCapacity];
    const auto result = std::to_chars(scientific, scientific + sizeof scientific, value,
                                      std::chars_format::scientific, significant - 1);
    char digits[significant];
    digits[0] = scientific[0];
    std::copy_n(scientific + 2, significant - 1, digits + 1);
    int digitCount = significant;
    while (digitCount > 1 && digits[digitCount - 1] == '0') --digitCount;
    const char* exponentText = scientific + significant + 2; // after "d.dd...de"
    if (*exponentText == '+') ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, result.ptr, exponent);

    if (exponent >= format::lowestFixedExponent && exponent < format::fixedExponentLimit) {
        if (exponent < 0) {
            *out++ = '0';
            *out++ = separator;
            out = std::fill_n(out, -exponent - 1, '0');
            return std::copy_n(digits, digitCount, out);
        }
        const int integerDigits = exponent + 1;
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
    return std::to_chars(out, out + 8, exponent).ptr;
}

std::string writeNumber(double value, char separator)
{
    char text[format::numberTextCapacity];
    return std::string(text, writeNumberTo(text, value, separator));
}

} // namespace velirad
