// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/decimal_reader.h"

#include "calc/numbers/character_runs.h"
#include "calc/numbers/exact_conversion.h"
#include "calc/numbers/extended_format.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace velirad {
namespace {

constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The powers of ten that the extended format holds exactly.
constexpr std::array<long double, format::exactPowerOfTenLimit + 1> exactPowersOfTen = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// The shape of a decimal text once its grammar has been checked.
struct DecimalParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

std::optional<DecimalParts> splitDecimal(std::string_view text, char separator) noexcept
{
    const char* p = text.data();
    const char* const end = p + text.size();
    DecimalParts parts;
    p = runs::skipRun(p, end, ' ');
    if (p != end && (*p == '+' || *p == '-')) parts.negative = *p++ == '-';
    const char* digits = p;
    p = runs::skipDigits(p, end);
    parts.integerDigits = {digits, static_cast<std::size_t>(p - digits)};
    bool hasSeparator = false;
    if (p != end && *p == separator) {
        hasSeparator = true;
        digits = ++p;
        p = runs::skipDigits(p, end);
        parts.fractionDigits = {digits, static_cast<std::size_t>(p - digits)};
    }
    if (parts.integerDigits.empty() && !hasSeparator) return std::nullopt;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
        while (p != end && isDigit(*p) && parts.exponent < format::exponentCutoff)
            parts.exponent = parts.exponent * 10 + (*p++ - '0');
        if (negativeExponent) parts.exponent = -parts.exponent;
    }
    p = runs::skipRun(p, end, ' ');
    if (p != end) return std::nullopt;
    return parts;
}

// Correctly rounded value of a text with too many digits or too large an
// exponent for the exact fast path: digits * 10^exponent10, the digits of
// both parts together without leading zeros.
std::optional<long double> convertSlowly(bool negative, std::string_view integerDigits,
                                         std::string_view fractionDigits, std::int64_t exponent10)
{
    constexpr std::size_t enoughDigits = format::digitCutoff;
    std::string digits;
    digits.reserve(std::min(enoughDigits, integerDigits.size() + fractionDigits.size()));
    bool moreDigits = false;
    for (const std::string_view part : {integerDigits, fractionDigits}) {
        const std::size_t taken = std::min(part.size(), enoughDigits - digits.size());
        digits.append(part.substr(0, taken));
        const std::string_view rest = part.substr(taken);
        exponent10 += static_cast<std::int64_t>(rest.size());
        moreDigits = moreDigits || !runs::withoutLeading(rest, '0').empty();
    }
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
    // only move the decimal exponent, which counts every fraction digit.
    const std::int64_t exponent10 =
        parts->exponent - static_cast<std::int64_t>(parts->fractionDigits.size());
    const std::string_view integerDigits = runs::withoutLeading(parts->integerDigits, '0');
    const std::string_view fractionDigits =
        integerDigits.empty() ? runs::withoutLeading(parts->fractionDigits, '0') : parts->fractionDigits;
    std::uint64_t mantissa = 0;
    int significantDigits = 0;
    bool fits = integerDigits.size() <= format::fastPathDigits;
    for (std::size_t i = 0; fits && i < integerDigits.size(); ++i) {
        mantissa = mantissa * 10 + static_cast<unsigned>(integerDigits[i] - '0');
        ++significantDigits;
    }
    for (std::size_t i = 0; fits && i < fractionDigits.size(); ++i) {
        const char c = fractionDigits[i];
        if (significantDigits == format::fastPathDigits) fits = false;
        else {
            mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
            ++significantDigits;
        }
    }
    if (fits && mantissa == 0) return parts->negative ? -0.0L : 0.0L;
    if (fits && exponent10 >= -format::exactPowerOfTenLimit && exponent10 <= format::exactPowerOfTenLimit) {
        // Both operands are exact, so the one operation rounds correctly.
        const auto m = static_cast<long double>(mantissa);
        const long double value = exponent10 < 0
            ? m / exactPowersOfTen[static_cast<std::size_t>(-exponent10)]
            : m * exactPowersOfTen[static_cast<std::size_t>(exponent10)];
        return parts->negative ? -value : value;
    }
    return convertSlowly(parts->negative, integerDigits, fractionDigits, exponent10);
}

long double readDecimal(std::string_view text, char separator)
{
    return parseDecimal(text, separator).value_or(1.0L);
}

} // namespace velirad
