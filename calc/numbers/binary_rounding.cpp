// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/binary_rounding.h"

#include "calc/numbers/extended_format.h"

#include <algorithm>

namespace velirad {
namespace {

constexpr ExtendedValue zero{0, format::lowestBinaryExponent, false};
constexpr ExtendedValue beyondRange{0, 0, true};

} // namespace

ExtendedValue roundToExtended(uint128 quotient, long long scale, bool sticky)
{
    // Round at the significand's last bit, or at the least subnormal's.
    const long long topExponent = bitWidth(quotient) - 1 + scale;
    long long lastBit = std::max<long long>(topExponent - (format::significandBits - 1), format::lowestBinaryExponent);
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
        if (rounded >> format::significandBits) { // carried into a 65th bit
            significand = std::uint64_t{1} << (format::significandBits - 1);
            ++lastBit;
        } else {
            significand = static_cast<std::uint64_t>(rounded);
        }
    }
    if (significand == 0) return zero;
    if (lastBit + bitWidth(significand) > format::binaryExponentLimit) return beyondRange;
    return {significand, lastBit, false};
}

std::optional<Extended> toExtended(const ExtendedValue& value)
{
    if (value.beyond) return std::nullopt;
    return ldexp(Extended::fromUint64(value.significand), static_cast<int>(value.lastBit));
}

} // namespace velirad
