// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/binary_rounding.h"

#include "calc/extended/extended_rounding.h"
#include "calc/numbers/extended_format.h"

namespace velirad {
namespace {

constexpr ExtendedValue zero{0, format::lowestBinaryExponent, false};
constexpr ExtendedValue beyondRange{0, 0, true};

} // namespace

ExtendedValue roundToExtended(uint128 quotient, long long scale, bool sticky)
{
    const ExtendedRounding rounded = roundToExtendedFormat(quotient, scale, sticky);
    if (rounded.beyond) return beyondRange;
    // Zero has one form here, so that equal values compare equal.
    if (rounded.significand == 0) return zero;
    return {rounded.significand, rounded.lastBit, false};
}

std::optional<Extended> toExtended(const ExtendedValue& value)
{
    if (value.beyond) return std::nullopt;
    return ldexp(Extended::fromUint64(value.significand), static_cast<int>(value.lastBit));
}

} // namespace velirad
