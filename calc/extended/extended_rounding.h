// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extended/uint128.h"

#include <cstdint>

namespace velirad {

// A magnitude rounded to the extended format: significand x 2^lastBit, the
// significand full width unless the value is subnormal (then lastBit is
// the least subnormal's) or zero (then both are 0); or a value beyond the range.
struct ExtendedRounding {
    std::uint64_t significand = 0;
    long long lastBit = 0;
    bool beyond = false;
};

// The extended magnitude nearest to quotient x 2^scale plus, when sticky is
// set, a fraction below its last bit; halves go to even. The rounding every
// product and quotient of Extended takes, for the decimal conversion.
ExtendedRounding roundToExtendedFormat(uint128 quotient, long long scale, bool sticky) noexcept;

} // namespace velirad
