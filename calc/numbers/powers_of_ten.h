// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extended/uint128.h"

#include <array>

namespace velirad {

// A positive number significand x 2^exponent, the significand's top bit (127) set.
struct Wide {
    uint128 significand;
    long long exponent;
};

// 10^(2^i) and 10^-(2^i) for i = 0..12, each cut off at 128 bits (never
// above the true power): enough for any decimal exponent the extended range
// reaches.
struct PowersOfTen {
    static constexpr int size = 13;
    std::array<Wide, size> positive;
    std::array<Wide, size> negative;
};

const PowersOfTen& powersOfTen();

} // namespace velirad
