// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extended/extended.h"
#include "calc/extended/uint128.h"

#include <cstdint>
#include <optional>

namespace velirad {

// An extended value as significand x 2^lastBit, the significand normalised
// (its top bit set) unless the value is subnormal or zero, so that equal
// values are equal here; or a value beyond the range.
struct ExtendedValue {
    std::uint64_t significand = 0;
    long long lastBit = 0;
    bool beyond = false;
    friend bool operator==(const ExtendedValue&, const ExtendedValue&) = default;
};

// The extended value nearest to quotient x 2^scale, plus a fraction below
// its last bit when sticky is set; halves go to even. quotient is not zero.
ExtendedValue roundToExtended(uint128 quotient, long long scale, bool sticky);

std::optional<Extended> toExtended(const ExtendedValue& value);

} // namespace velirad
