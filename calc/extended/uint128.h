// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extended/two_limb_uint128.h"

#include <cstdint>

namespace velirad {

// The compiler's own 128-bit type where it has one (64-bit targets), two
// 64-bit limbs elsewhere (32-bit x86).
#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 uint128;
#else
using uint128 = TwoLimbUint128;
#endif

// How many bits a value needs: 0 for 0.
constexpr int bitWidth(std::uint64_t value) noexcept { return value ? 64 - __builtin_clzll(value) : 0; }

constexpr int bitWidth(uint128 value) noexcept
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high ? 64 + bitWidth(high) : bitWidth(static_cast<std::uint64_t>(value));
}

// The quotient and remainder of high x 2^64 + low by divisor, where
// high < divisor, so that the quotient fits in 64 bits.
struct WideDivision {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

constexpr WideDivision divideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) noexcept
{
#if defined(__SIZEOF_INT128__)
    const uint128 dividend = (static_cast<uint128>(high) << 64) | low;
    const auto quotient = static_cast<std::uint64_t>(dividend / divisor);
    return {quotient, low - quotient * divisor}; // the remainder is below 2^64, so wrapping finds it
#else
    const auto [quotient, remainder] = TwoLimbUint128::divideByLimb(high, low, divisor);
    return {quotient, remainder};
#endif
}

} // namespace velirad
