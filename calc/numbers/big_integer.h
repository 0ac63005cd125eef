// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extended/uint128.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace velirad {

// A non-negative integer of any size, in 64-bit limbs, least significant
// first: what the exact comparisons of long decimal texts need.
class BigInteger {
public:
    BigInteger() = default;
    explicit BigInteger(uint128 value);
    // The whole number that a run of decimal digits spells.
    static BigInteger fromDigits(std::string_view digits);

    bool isZero() const noexcept { return limbs_.empty(); }
    long long bitLength() const noexcept;
    // The 128 bits from the top set bit down, and whether any bit below them is set.
    uint128 top128(bool& lower) const noexcept;

    void add(std::uint64_t addend) { multiplyAdd(1, addend); }
    void multiply(std::uint64_t factor);
    void multiplyByPowerOfFive(long long exponent);
    void multiply(const BigInteger& other);
    void shiftLeft(long long bits);
    // *this -= other, where other <= *this.
    void subtract(const BigInteger& other);

    friend int compare(const BigInteger& a, const BigInteger& b) noexcept;

private:
    void multiplyAdd(std::uint64_t factor, std::uint64_t addend);
    void trim() noexcept;

    std::vector<std::uint64_t> limbs_;
};

} // namespace velirad
