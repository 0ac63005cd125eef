// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/extended/extended.h"

#include "calc/extended/double_bits.h"
#include "calc/extended/extended_rounding.h"
#include "calc/extended/uint128.h"

#include <algorithm>

namespace velirad {
namespace {

// A binary format as the rounding sees it: the significand's width, the
// weight of the least subnormal's bit, and the power of two from which
// values are beyond the range.
struct Format {
    int significandBits;
    long long lowestLastBit;
    long long exponentLimit;
};
constexpr Format extendedFormat{64, -16445, 16384};
constexpr Format doubleFormat{53, -1074, 1024};

// A finite magnitude as significand x 2^lastBit.
struct Magnitude {
    std::uint64_t significand = 0;
    long long lastBit = 0;
};

// A rounded magnitude: the significand is full width unless it is subnormal
// (then lastBit is the format's lowest) or zero; or a value beyond the range.
struct Rounded {
    Magnitude magnitude;
    bool beyond = false;
};

// The value nearest to quotient x 2^scale plus, when sticky is set, a
// fraction below its last bit; halves go to even.
Rounded roundTo(const Format& format, uint128 quotient, long long scale, bool sticky) noexcept
{
    if (!quotient) return {};
    const long long topBit = bitWidth(quotient) - 1 + scale;
    long long lastBit = std::max(topBit - (format.significandBits - 1), format.lowestLastBit);
    const long long drop = lastBit - scale;
    std::uint64_t significand = 0;
    if (drop <= 0) {
        significand = static_cast<std::uint64_t>(quotient << -drop); // exact: at most 64 bits
    } else if (drop >= 128) {
        // Nothing is kept; only a value above half the least subnormal rounds up to it.
        const uint128 half = static_cast<uint128>(1) << 127;
        significand = drop == 128 && (quotient > half || (quotient == half && sticky)) ? 1 : 0;
    } else {
        const uint128 kept = quotient >> drop;
        const uint128 rest = quotient - (kept << drop);
        const uint128 half = static_cast<uint128>(1) << (drop - 1);
        const bool up = rest > half || (rest == half && (sticky || (kept & 1)));
        const uint128 rounded = kept + (up ? 1 : 0);
        if (rounded >> format.significandBits) { // carried into the next binade
            significand = std::uint64_t{1} << (format.significandBits - 1);
            ++lastBit;
        } else {
            significand = static_cast<std::uint64_t>(rounded);
        }
    }
    if (significand == 0) return {};
    if (lastBit + bitWidth(significand) > format.exponentLimit) return {{}, true};
    return {{significand, lastBit}, false};
}

constexpr int extendedBias = 16383;
constexpr std::uint16_t extendedInfinity = 0x7FFF;

Extended packExtended(bool negative, const Rounded& rounded) noexcept
{
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (rounded.beyond) return Extended::fromBits(sign | extendedInfinity, std::uint64_t{1} << 63);
    const Magnitude& m = rounded.magnitude;
    if (m.significand == 0) return Extended::fromBits(sign, 0);
    // A full significand is normal, whose exponent lies 63 bits above its last bit.
    const long long biased = m.significand >> 63 ? m.lastBit + 63 + extendedBias : 0;
    return Extended::fromBits(static_cast<std::uint16_t>(sign | biased), m.significand);
}

Extended nearestExtended(bool negative, uint128 quotient, long long scale, bool sticky) noexcept
{
    // Most products and quotients: more than 64 bits, a normal result, and
    // room for a carry into the next binade. The rest take the general way.
    const int width = bitWidth(quotient);
    const long long biased = scale + (width - 64) + 63 + extendedBias;
    if (width > 64 && biased >= 1 && biased < extendedInfinity - 1) {
        const int drop = width - 64;
        std::uint64_t kept = static_cast<std::uint64_t>(quotient >> drop);
        const uint128 rest = quotient - (static_cast<uint128>(kept) << drop);
        const uint128 half = static_cast<uint128>(1) << (drop - 1);
        const bool up = rest > half || (rest == half && (sticky || (kept & 1)));
        long long exponent = biased;
        if (up && ++kept == 0) { // carried into the next binade
            kept = std::uint64_t{1} << 63;
            ++exponent;
        }
        return Extended::fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), kept);
    }
    return packExtended(negative, roundTo(extendedFormat, quotient, scale, sticky));
}

// significand x 2^lastBit where that is exact: normalised at once when it
// is a normal value, as the conversions and the whole numbers mostly are.
Extended exactExtended(bool negative, std::uint64_t significand, long long lastBit) noexcept
{
    if (significand == 0) return Extended::fromBits(negative ? 0x8000 : 0, 0);
    const int shift = 64 - bitWidth(significand);
    const long long normalLastBit = lastBit - shift;
    const long long biased = normalLastBit + 63 + extendedBias;
    if (biased < 1 || biased >= extendedInfinity) return nearestExtended(negative, significand, lastBit, false);
    return Extended::fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand << shift);
}

// The magnitude of a finite value; a subnormal one weighs its bits as the least normal exponent does.
Magnitude magnitudeOf(Extended value) noexcept
{
    const int biased = value.signAndExponent() & 0x7FFF;
    return {value.significand(), std::max(biased, 1) - extendedBias - 63};
}

// The same magnitude with the significand's top bit set; not for zero.
Magnitude normalised(Magnitude m) noexcept
{
    const int shift = 64 - bitWidth(m.significand);
    return {m.significand << shift, m.lastBit - shift};
}

} // namespace

ExtendedRounding roundToExtendedFormat(uint128 quotient, long long scale, bool sticky) noexcept
{
    const Rounded rounded = roundTo(extendedFormat, quotient, scale, sticky);
    return {rounded.magnitude.significand, rounded.magnitude.lastBit, rounded.beyond};
}

Extended Extended::fromUint64(std::uint64_t value) noexcept
{
    return exactExtended(false, value, 0);
}

Extended Extended::fromInt64(std::int64_t value) noexcept
{
    const auto bits = static_cast<std::uint64_t>(value);
    return exactExtended(value < 0, value < 0 ? 0 - bits : bits, 0);
}

Extended Extended::fromDouble(double value) noexcept
{
    const auto bits = doubleBits(value);
    const bool negative = (bits >> 63) != 0;
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) return packExtended(negative, {{}, true});
    if (biased == 0) return exactExtended(negative, fraction, -1074);
    return exactExtended(negative, fraction | (std::uint64_t{1} << 52), biased - 1075);
}

double Extended::toDouble() const noexcept
{
    const std::uint64_t sign = isNegative() ? std::uint64_t{1} << 63 : 0;
    if (isInf()) return doubleFromBits(sign | (std::uint64_t{0x7FF} << 52));
    const Magnitude m = magnitudeOf(*this);
    const Rounded rounded = roundTo(doubleFormat, m.significand, m.lastBit, false);
    if (rounded.beyond) return doubleFromBits(sign | (std::uint64_t{0x7FF} << 52));
    const Magnitude& r = rounded.magnitude;
    if (r.significand >> 52) { // normal: the integer bit is implied
        const auto biased = static_cast<std::uint64_t>(r.lastBit + 1075);
        return doubleFromBits(sign | (biased << 52) | (r.significand & ((std::uint64_t{1} << 52) - 1)));
    }
    return doubleFromBits(sign | r.significand);
}

std::int64_t Extended::toInt64() const noexcept
{
    const Magnitude m = magnitudeOf(*this);
    std::uint64_t whole = 0;
    if (m.lastBit >= 0)
        whole = m.lastBit < 64 ? m.significand << m.lastBit : 0;
    else if (m.lastBit > -64)
        whole = m.significand >> -m.lastBit;
    return static_cast<std::int64_t>(isNegative() ? 0 - whole : whole);
}

Extended operator*(Extended a, Extended b) noexcept
{
    const bool negative = a.isNegative() != b.isNegative();
    const Magnitude x = magnitudeOf(a), y = magnitudeOf(b);
    return nearestExtended(negative, static_cast<uint128>(x.significand) * y.significand, x.lastBit + y.lastBit, false);
}

Extended operator/(Extended dividend, Extended divisor) noexcept
{
    const bool negative = dividend.isNegative() != divisor.isNegative();
    if (dividend.isZero()) return Extended::fromBits(negative ? 0x8000 : 0, 0);
    const Magnitude x = normalised(magnitudeOf(dividend)), y = normalised(magnitudeOf(divisor));
    // x.significand x 2^64 / y.significand lies in (2^63, 2^65): its top bit,
    // then 64 bits from a division whose quotient fits in them.
    const bool topBit = x.significand >= y.significand;
    const std::uint64_t high = topBit ? x.significand - y.significand : x.significand;
    const WideDivision division = divideWide(high, 0, y.significand);
    uint128 quotient = (static_cast<uint128>(topBit ? 1 : 0) << 64) | division.quotient;
    long long scale = x.lastBit - y.lastBit - 64;
    std::uint64_t remainder = division.remainder;
    if (!topBit) {
        // Only 64 bits: one more, so that the rounding sees the bit below the last.
        const bool half = remainder >= y.significand - remainder;
        quotient = (quotient << 1) | (half ? 1 : 0);
        if (half) remainder -= y.significand - remainder;
        --scale;
    }
    return nearestExtended(negative, quotient, scale, remainder != 0);
}

std::weak_ordering operator<=>(Extended a, Extended b) noexcept
{
    if (a.isZero() && b.isZero()) return std::weak_ordering::equivalent;
    if (a.isNegative() != b.isNegative()) return a.isNegative() ? std::weak_ordering::less : std::weak_ordering::greater;
    // Same sign: the magnitudes order as their exponent and significand do.
    const auto magnitudeOrder = [](Extended x, Extended y) {
        const int ex = x.signAndExponent() & 0x7FFF, ey = y.signAndExponent() & 0x7FFF;
        if (ex != ey) return ex <=> ey;
        return x.significand() <=> y.significand();
    };
    const std::strong_ordering order = a.isNegative() ? magnitudeOrder(b, a) : magnitudeOrder(a, b);
    return order;
}

Extended rint(Extended value) noexcept
{
    const Magnitude m = magnitudeOf(value);
    if (value.isZero() || m.lastBit >= 0) return value;
    const bool negative = value.isNegative();
    if (m.lastBit < -64) return Extended::fromBits(negative ? 0x8000 : 0, 0); // below one half
    const int drop = static_cast<int>(-m.lastBit);
    const std::uint64_t kept = drop == 64 ? 0 : m.significand >> drop;
    const std::uint64_t rest = drop == 64 ? m.significand : m.significand & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    const bool up = rest > half || (rest == half && (kept & 1));
    return exactExtended(negative, kept + (up ? 1 : 0), 0);
}

Extended ldexp(Extended value, int exponent) noexcept
{
    if (value.isZero()) return value;
    const Magnitude m = magnitudeOf(value);
    return exactExtended(value.isNegative(), m.significand, m.lastBit + exponent);
}

} // namespace velirad
