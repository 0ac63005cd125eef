// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/decimal_reader.h"

#include "calc/numbers/character_runs.h"
#include "calc/numbers/decimal_to_binary.h"
#include "calc/numbers/extended_format.h"
#include "calc/numbers/halfway_comparison.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace velirad {
namespace {

constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The powers of ten that the extended format holds exactly: 5^k x 2^k.
Extended exactPowerOfTen(std::int64_t exponent) noexcept
{
    static const std::array<Extended, format::exactPowerOfTenLimit + 1> powers = [] {
        std::array<Extended, format::exactPowerOfTenLimit + 1> all{};
        std::uint64_t powerOfFive = 1;
        for (int k = 0; k <= format::exactPowerOfTenLimit; ++k, powerOfFive *= 5)
            all[static_cast<std::size_t>(k)] = ldexp(Extended::fromUint64(powerOfFive), k);
        return all;
    }();
    return powers[static_cast<std::size_t>(exponent)];
}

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

// The significant part of a text: its digits from the first non-zero one
// on, and the decimal exponent of the last digit (every fraction digit
// counts in it).
struct Significand {
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::int64_t exponent10;
};

Significand significandOf(const DecimalParts& parts) noexcept
{
    const std::string_view integerDigits = runs::withoutLeading(parts.integerDigits, '0');
    return {integerDigits,
            integerDigits.empty() ? runs::withoutLeading(parts.fractionDigits, '0') : parts.fractionDigits,
            parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size())};
}

// Up to 19 digits times a power of ten that the format holds exactly: both
// operands are exact, so the one operation rounds correctly. Nothing for
// any other text.
std::optional<Extended> exactValue(const Significand& significand) noexcept
{
    if (significand.integerDigits.size() + significand.fractionDigits.size() > format::fastPathDigits)
        return std::nullopt;
    std::uint64_t mantissa = 0;
    for (const std::string_view part : {significand.integerDigits, significand.fractionDigits})
        for (const char c : part) mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
    if (mantissa == 0) return Extended{};
    const std::int64_t exponent10 = significand.exponent10;
    if (exponent10 < -format::exactPowerOfTenLimit || exponent10 > format::exactPowerOfTenLimit) return std::nullopt;
    const Extended m = Extended::fromUint64(mantissa);
    return exponent10 < 0 ? m / exactPowerOfTen(-exponent10) : m * exactPowerOfTen(exponent10);
}

// The digits the conversion works on: no more than any half-way point has,
// without trailing zeros; moreDigits when non-zero digits were cut off.
struct LeadingDigits {
    std::string digits;
    bool moreDigits = false;
    std::int64_t exponent10 = 0;
};

LeadingDigits leadingDigitsOf(const Significand& significand)
{
    constexpr std::size_t enoughDigits = format::digitCutoff;
    LeadingDigits leading;
    leading.exponent10 = significand.exponent10;
    leading.digits.reserve(
        std::min(enoughDigits, significand.integerDigits.size() + significand.fractionDigits.size()));
    for (const std::string_view part : {significand.integerDigits, significand.fractionDigits}) {
        const std::size_t taken = std::min(part.size(), enoughDigits - leading.digits.size());
        leading.digits.append(part.substr(0, taken));
        const std::string_view rest = part.substr(taken);
        leading.exponent10 += static_cast<std::int64_t>(rest.size());
        leading.moreDigits = leading.moreDigits || !runs::withoutLeading(rest, '0').empty();
    }
    while (!leading.digits.empty() && leading.digits.back() == '0') {
        leading.digits.pop_back();
        ++leading.exponent10;
    }
    return leading;
}

// The extended value nearest to the text's magnitude, halves to even, with
// subnormals and zero for values too small for the range; nothing for a
// value beyond it. Three stages, each only when the one before cannot tell.
std::optional<Extended> nearestExtended(const Significand& significand)
{
    if (const auto exact = exactValue(significand)) return exact;

    // Bounds from the leading digits: where both round alike, so does the value.
    const LeadingDigits leading = leadingDigitsOf(significand);
    if (leading.digits.empty()) return Extended{};
    const std::int64_t order = leading.exponent10 + static_cast<std::int64_t>(leading.digits.size());
    if (order > format::decimalOrderAboveRange) return std::nullopt;
    if (order < format::decimalOrderBelowHalfLeast) return Extended{};
    const RoundingBounds bounds = roundingBounds(leading.digits, leading.moreDigits, leading.exponent10);
    if (bounds.lower == bounds.upper) return toExtended(bounds.lower);

    // The bounds round to neighbours: the value is next to the half-way point
    // between them, and only an exact comparison tells on which side. Digits
    // beyond the cut-off only say the value is above the digits kept: no
    // half-way point has as many digits.
    const int side = compareWithHalfway(leading.digits, leading.exponent10, bounds.lower);
    const bool up = side > 0 || (side == 0 && (leading.moreDigits || (bounds.lower.significand & 1)));
    return toExtended(up ? bounds.upper : bounds.lower);
}

} // namespace

std::optional<Extended> parseDecimal(std::string_view text, char separator)
{
    const auto parts = splitDecimal(text, separator);
    if (!parts) return std::nullopt;
    const auto magnitude = nearestExtended(significandOf(*parts));
    if (!magnitude) return std::nullopt;
    return parts->negative ? -*magnitude : *magnitude;
}

Extended readDecimal(std::string_view text, char separator)
{
    return parseDecimal(text, separator).value_or(Extended::fromInt32(1));
}

} // namespace velirad
