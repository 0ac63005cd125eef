// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

namespace velirad {

// An unsigned 128-bit whole number in two 64-bit limbs, for compilers
// without unsigned __int128 (GCC and Clang for 32-bit x86). It behaves as
// the built-in type does where the conversion uses it: wrap-around
// arithmetic, conversion from any integer with sign extension, explicit
// conversion to narrower integers and to bool, shifts by 0 to 127. It has
// no division by another 128-bit number, which nothing needs: a division by
// one limb is divideByLimb.
class TwoLimbUint128 {
public:
    constexpr TwoLimbUint128() noexcept = default;
    template <std::integral Integer>
    constexpr TwoLimbUint128(Integer value) noexcept // NOLINT: implicit, as the built-in type's conversion
        : low_(static_cast<std::uint64_t>(value)), high_(value < Integer{0} ? ~std::uint64_t{0} : 0)
    {
    }
    constexpr TwoLimbUint128(std::uint64_t high, std::uint64_t low, int) noexcept : low_(low), high_(high) {}

    template <std::integral Integer>
    constexpr explicit operator Integer() const noexcept { return static_cast<Integer>(low_); }
    constexpr explicit operator bool() const noexcept { return (low_ | high_) != 0; }
    constexpr std::uint64_t low() const noexcept { return low_; }
    constexpr std::uint64_t high() const noexcept { return high_; }

    friend constexpr bool operator==(TwoLimbUint128, TwoLimbUint128) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(TwoLimbUint128 a, TwoLimbUint128 b) noexcept
    {
        return a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
    }

    friend constexpr TwoLimbUint128 operator+(TwoLimbUint128 a, TwoLimbUint128 b) noexcept
    {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low, 0};
    }
    friend constexpr TwoLimbUint128 operator-(TwoLimbUint128 a, TwoLimbUint128 b) noexcept
    {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_, 0};
    }
    friend constexpr TwoLimbUint128 operator*(TwoLimbUint128 a, TwoLimbUint128 b) noexcept
    {
        TwoLimbUint128 product = wideProduct(a.low_, b.low_);
        product.high_ += a.low_ * b.high_ + a.high_ * b.low_;
        return product;
    }
    template <std::integral Count>
    friend constexpr TwoLimbUint128 operator<<(TwoLimbUint128 a, Count count) noexcept
    {
        const int bits = static_cast<int>(count);
        if (bits == 0) return a;
        if (bits >= 64) return {a.low_ << (bits - 64), 0, 0};
        return {(a.high_ << bits) | (a.low_ >> (64 - bits)), a.low_ << bits, 0};
    }
    template <std::integral Count>
    friend constexpr TwoLimbUint128 operator>>(TwoLimbUint128 a, Count count) noexcept
    {
        const int bits = static_cast<int>(count);
        if (bits == 0) return a;
        if (bits >= 64) return {0, a.high_ >> (bits - 64), 0};
        return {a.high_ >> bits, (a.low_ >> bits) | (a.high_ << (64 - bits)), 0};
    }
    friend constexpr TwoLimbUint128 operator|(TwoLimbUint128 a, TwoLimbUint128 b) noexcept
    {
        return {a.high_ | b.high_, a.low_ | b.low_, 0};
    }
    friend constexpr TwoLimbUint128 operator&(TwoLimbUint128 a, TwoLimbUint128 b) noexcept
    {
        return {a.high_ & b.high_, a.low_ & b.low_, 0};
    }

    constexpr TwoLimbUint128& operator+=(TwoLimbUint128 b) noexcept { return *this = *this + b; }
    constexpr TwoLimbUint128& operator-=(TwoLimbUint128 b) noexcept { return *this = *this - b; }
    constexpr TwoLimbUint128& operator*=(TwoLimbUint128 b) noexcept { return *this = *this * b; }
    constexpr TwoLimbUint128& operator|=(TwoLimbUint128 b) noexcept { return *this = *this | b; }
    constexpr TwoLimbUint128& operator&=(TwoLimbUint128 b) noexcept { return *this = *this & b; }
    template <std::integral Count>
    constexpr TwoLimbUint128& operator<<=(Count bits) noexcept { return *this = *this << bits; }
    template <std::integral Count>
    constexpr TwoLimbUint128& operator>>=(Count bits) noexcept { return *this = *this >> bits; }

    // The quotient and remainder of high:low by divisor, where high < divisor
    // so that the quotient fits in 64 bits: a bit at a time, with the bit that
    // the remainder's doubling carries out kept apart.
    struct LimbDivision {
        std::uint64_t quotient;
        std::uint64_t remainder;
    };
    static constexpr LimbDivision divideByLimb(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) noexcept
    {
        std::uint64_t remainder = high, quotient = 0;
        for (int bit = 63; bit >= 0; --bit) {
            const bool carry = (remainder >> 63) != 0;
            remainder = (remainder << 1) | ((low >> bit) & 1);
            quotient <<= 1;
            if (carry || remainder >= divisor) {
                remainder -= divisor;
                quotient |= 1;
            }
        }
        return {quotient, remainder};
    }

private:
    // The whole product of two limbs, from their 32-bit halves.
    static constexpr TwoLimbUint128 wideProduct(std::uint64_t a, std::uint64_t b) noexcept
    {
        const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32, bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
        const std::uint64_t low = aLow * bLow, middle1 = aHigh * bLow, middle2 = aLow * bHigh, high = aHigh * bHigh;
        const std::uint64_t middle = (low >> 32) + (middle1 & 0xFFFFFFFFu) + (middle2 & 0xFFFFFFFFu);
        return {high + (middle1 >> 32) + (middle2 >> 32) + (middle >> 32), (middle << 32) | (low & 0xFFFFFFFFu), 0};
    }

    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;
};

} // namespace velirad
