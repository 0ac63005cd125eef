// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_text.h"

#include "calc/arithmetic_fault.h"
#include "calc/checked_arithmetic.h"
#include "calc/exact_decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace velirad {
namespace {

constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Takes both letter cases. Any other character gives -1, which parseWhole tests for to reject the
// text.
constexpr int hexDigit(char c) noexcept
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Powers of ten that the extended format holds exactly (5^27 < 2^64).
constexpr std::array<long double, 28> exactPowersOfTen = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// The shape of a decimal text once its grammar has been checked.
struct DecimalParts {
    bool negative = false;
    // Both views point into the text given to splitDecimal, so that text must outlive the parts.
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

std::optional<DecimalParts> splitDecimal(std::string_view text, char separator) noexcept
{
    const char* p = text.data();
    const char* const end = p + text.size();
    DecimalParts parts;
    while (p != end && *p == ' ') ++p;
    if (p != end && (*p == '+' || *p == '-')) parts.negative = *p++ == '-';
    const char* digits = p;
    while (p != end && isDigit(*p)) ++p;
    parts.integerDigits = {digits, static_cast<std::size_t>(p - digits)};
    bool hasSeparator = false;
    if (p != end && *p == separator) {
        hasSeparator = true;
        digits = ++p;
        while (p != end && isDigit(*p)) ++p;
        parts.fractionDigits = {digits, static_cast<std::size_t>(p - digits)};
    }
    // A separator alone is enough: it passes with no digits and later reads as zero, while an
    // empty text or a lone sign is refused.
    if (parts.integerDigits.empty() && !hasSeparator) return std::nullopt;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
        // The cut-off keeps the int from overflowing. "E4999" is taken whole, since 499 is still
        // below 500; "E50000" stops at 500 and the zeros left over make the end test below refuse
        // the text. An E without digits means exponent 0.
        while (p != end && isDigit(*p) && parts.exponent < 500)
            parts.exponent = parts.exponent * 10 + (*p++ - '0');
        if (negativeExponent) parts.exponent = -parts.exponent;
    }
    while (p != end && *p == ' ') ++p;
    if (p != end) return std::nullopt;
    return parts;
}

// Correctly rounded value of a text with too many digits or too large an
// exponent for the exact fast path: digits * 10^exponent10.
std::optional<long double> convertSlowly(bool negative, std::string_view integerDigits,
                                         std::string_view fractionDigits, std::int64_t exponent10)
{
    // More digits than any half-way point between two extended values has
    // cannot change the rounding, except through whether they are all zero.
    constexpr std::size_t enoughDigits = 12000;
    std::string digits;
    digits.reserve(std::min(enoughDigits, integerDigits.size() + fractionDigits.size()));
    bool moreDigits = false;
    for (std::string_view part : {integerDigits, fractionDigits}) {
        for (char c : part) {
            // Leading zeros need no change to exponent10, which belongs to the last digit of the
            // text.
            if (digits.empty() && c == '0') continue;
            if (digits.size() < enoughDigits) digits.push_back(c);
            else {
                moreDigits = moreDigits || c != '0';
                // Each digit left out, zero or not, puts the last kept digit one decimal place
                // higher.
                ++exponent10;
            }
        }
    }
    // "1500" with exponent -2 becomes "15" with exponent 0: the same value from fewer digits.
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent10;
    }
    if (digits.empty()) return negative ? -0.0L : 0.0L;
    const auto value = nearestExtended(digits, moreDigits, exponent10);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

} // namespace

std::optional<long double> parseDecimal(std::string_view text, char separator)
{
    const auto parts = splitDecimal(text, separator);
    if (!parts) return std::nullopt;

    // Gather up to 19 significant digits into a 64-bit integer; leading zeros
    // only move the decimal exponent.
    std::string_view integerDigits = parts->integerDigits;
    while (!integerDigits.empty() && integerDigits.front() == '0') integerDigits.remove_prefix(1);
    // The decimal exponent of the last digit once the separator is ignored: "12.345E2" is 12345
    // with exponent 2 - 3 = -1.
    const std::int64_t exponent10 =
        parts->exponent - static_cast<std::int64_t>(parts->fractionDigits.size());
    // Cannot overflow: 19 digits stay below 10^19, and 2^64 is about 1.8 * 10^19.
    std::uint64_t mantissa = 0;
    int significantDigits = 0;
    bool fits = integerDigits.size() <= 19;
    for (std::size_t i = 0; fits && i < integerDigits.size(); ++i) {
        mantissa = mantissa * 10 + static_cast<unsigned>(integerDigits[i] - '0');
        ++significantDigits;
    }
    for (std::size_t i = 0; fits && i < parts->fractionDigits.size(); ++i) {
        const char c = parts->fractionDigits[i];
        // Zeros before the first significant digit do not use up the 19 places: "0.005" gives
        // mantissa 5, and exponent10 is already -3.
        if (mantissa == 0 && c == '0') continue;
        // A 20th significant digit ends the fast path even when it is a zero; convertSlowly drops
        // such trailing zeros itself.
        if (significantDigits == 19) fits = false;
        else {
            mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
            ++significantDigits;
        }
    }
    // The sign survives on a zero, so "-0" reads as -0.0.
    if (fits && mantissa == 0) return parts->negative ? -0.0L : 0.0L;
    // These bounds are also the index range of exactPowersOfTen.
    if (fits && exponent10 >= -27 && exponent10 <= 27) {
        // Both operands are exact, so the one operation rounds correctly.
        const auto m = static_cast<long double>(mantissa);
        const long double value = exponent10 < 0
            ? m / exactPowersOfTen[static_cast<std::size_t>(-exponent10)]
            : m * exactPowersOfTen[static_cast<std::size_t>(exponent10)];
        return parts->negative ? -value : value;
    }
    // The mantissa may be incomplete here, so the slow path starts again from the digits.
    return convertSlowly(parts->negative, integerDigits, parts->fractionDigits, exponent10);
}

std::optional<std::int32_t> parseWhole(std::string_view text) noexcept
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ') ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';

    bool hexadecimal = false;
    // The sign comes before the prefix, as in "-$1F". A lone "0" is too short for the "0x" test
    // and is read as decimal.
    if (p != end && (*p == '$' || *p == 'x' || *p == 'X')) {
        hexadecimal = true;
        ++p;
    } else if (end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        hexadecimal = true;
        p += 2;
    }
    // Refuses an empty text, a lone sign and a prefix without digits.
    if (p == end) return std::nullopt;

    std::uint64_t magnitude = 0;
    if (hexadecimal) {
        for (; p != end; ++p) {
            const int digit = hexDigit(*p);
            if (digit < 0) return std::nullopt;
            magnitude = magnitude * 16 + static_cast<unsigned>(digit);
            // Testing after each digit keeps the 64-bit magnitude from wrapping, however many
            // digits follow; leading zeros are harmless.
            if (magnitude > 0xFFFF'FFFFu) return std::nullopt;
        }
        auto bits = static_cast<std::uint32_t>(magnitude);
        // Unsigned negation wraps, giving two's complement: "$FFFFFFFF" and "-$1" both read as -1.
        if (negative) bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    // The negative side reaches one further, so "-2147483648" is accepted and "2147483648" is not.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    for (; p != end; ++p) {
        if (!isDigit(*p)) return std::nullopt;
        magnitude = magnitude * 10 + static_cast<unsigned>(*p - '0');
        if (magnitude > limit) return std::nullopt;
    }
    // Negated in 64 bits, because 2147483648 has no positive 32-bit counterpart.
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

// A number beyond the extended range also reads as 1, since parseDecimal returns nothing for it
// too.
long double readDecimal(std::string_view text, char separator)
{
    return parseDecimal(text, separator).value_or(1.0L);
}

std::int32_t readWhole(std::string_view text) noexcept
{
    return parseWhole(text).value_or(1);
}

// Returns the end of the text and writes no terminator. The caller provides numberTextCapacity
// characters; the longest result, a negative number with 15 digits and a three-digit negative
// exponent, takes 22.
char* writeNumberTo(char* out, double value, char separator) noexcept
{
    if (std::isnan(value)) return std::copy_n("NAN", 3, out);
    if (std::isinf(value)) return value < 0 ? std::copy_n("-INF", 4, out) : std::copy_n("INF", 3, out);
    // Negative zero compares equal to 0 and so is written without a sign.
    if (value == 0) { *out = '0'; return out + 1; }
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }

    // "d.ddddddddddddddde[+-]x": the value rounded to 15 significant digits.
    char scientific[numberTextCapacity];
    // Precision 14 fixes the layout used below: first digit at 0, point at 1, fourteen digits from
    // 2, 'e' at 16, exponent sign at 17.
    const auto result = std::to_chars(scientific, scientific + sizeof scientific, value,
                                      std::chars_format::scientific, 14);
    char digits[15];
    digits[0] = scientific[0];
    std::copy_n(scientific + 2, 14, digits + 1);
    int digitCount = 15;
    while (digitCount > 1 && digits[digitCount - 1] == '0') --digitCount;
    int exponent = 0;
    // from_chars accepts a minus but not a plus, so a plus is stepped over.
    std::from_chars(scientific + 17 + (scientific[17] == '+' ? 1 : 0), result.ptr, exponent);

    // The exponent is the one after rounding: 999999999999999.9 rounds up to 1e15 and is written
    // "1E15", not in fixed notation.
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            *out++ = '0';
            *out++ = separator;
            // For 0.00123 the exponent is -3, so two zeros go between the separator and "123".
            out = std::fill_n(out, -exponent - 1, '0');
            return std::copy_n(digits, digitCount, out);
        }
        const int integerDigits = exponent + 1;
        // No fraction is left: 1200 has digits "12" and four integer places, so two zeros are
        // filled in and no separator is written.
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
    // Written from the int, so there is no plus and no padding: 1e20 gives "1E20" and 2.5e-7 ends
    // in "E-7".
    return std::to_chars(out, out + 8, exponent).ptr;
}

std::string writeNumber(double value, char separator)
{
    char text[numberTextCapacity];
    // The returned end pointer sets the length, as the buffer has no terminator.
    return std::string(text, writeNumberTo(text, value, separator));
}

double roundToHundredths(long double value)
{
    constexpr double step = 0.01;
    const double rounded = checkedToDouble(value);
    // The double nearest 0.01 lies slightly above 0.01, so 0.375 gives a quotient just under 37.5
    // and becomes 0.37.
    const long double quotient = std::rint(static_cast<long double>(rounded) / step);
    // Must come before the cast, which is undefined outside the range. 2^63 itself does not fit,
    // hence the strict upper bound, and the negated form also catches NaN.
    if (!(quotient >= -0x1p63L && quotient < 0x1p63L))
        throw ArithmeticFault(FaultKind::InvalidOperation);
    const auto steps = static_cast<std::int64_t>(quotient);
    // Passing through an integer drops the sign of a zero: -0.004 gives 0, not -0.
    return static_cast<double>(static_cast<long double>(steps) * step);
}

} // namespace velirad
