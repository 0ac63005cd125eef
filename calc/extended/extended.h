// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>

namespace velirad {

// A number in the 80-bit extended format, computed in integers: a sign, a
// 15-bit biased exponent and a 64-bit significand with its integer bit, laid
// out as the x87 holds it. Every operation rounds to nearest, halves to
// even, with subnormals, signed zeros, and infinity for a result beyond the
// range, so that a result is the same on every processor and under every
// compiler flag. Only what the calculation needs: operands are finite and a
// divisor is not zero (the checked arithmetic tests for zero first).
class Extended {
public:
    constexpr Extended() noexcept = default; // +0

    // From the x87 layout: the sign with the biased exponent, and the significand.
    static constexpr Extended fromBits(std::uint16_t signAndExponent, std::uint64_t significand) noexcept
    {
        Extended value;
        value.signAndExponent_ = signAndExponent;
        value.significand_ = significand;
        return value;
    }
    constexpr std::uint16_t signAndExponent() const noexcept { return signAndExponent_; }
    constexpr std::uint64_t significand() const noexcept { return significand_; }

    // Exact conversions.
    static Extended fromUint64(std::uint64_t value) noexcept;
    static Extended fromInt64(std::int64_t value) noexcept;
    static Extended fromInt32(std::int32_t value) noexcept { return fromInt64(value); }
    static Extended fromDouble(double value) noexcept;

    // The nearest double, halves to even; infinity beyond the double range.
    double toDouble() const noexcept;
    // Toward zero; the value must lie in [-2^63, 2^63).
    std::int64_t toInt64() const noexcept;

    constexpr bool isZero() const noexcept { return (signAndExponent_ & exponentMask) == 0 && significand_ == 0; }
    constexpr bool isInf() const noexcept { return (signAndExponent_ & exponentMask) == exponentMask; }
    constexpr bool isNegative() const noexcept { return (signAndExponent_ & signBit) != 0; }

    constexpr Extended operator-() const noexcept
    {
        return fromBits(static_cast<std::uint16_t>(signAndExponent_ ^ signBit), significand_);
    }
    friend Extended operator*(Extended a, Extended b) noexcept;
    friend Extended operator/(Extended dividend, Extended divisor) noexcept;

    // +0 and -0 are equal.
    friend bool operator==(Extended a, Extended b) noexcept { return (a <=> b) == 0; }
    friend std::weak_ordering operator<=>(Extended a, Extended b) noexcept;

private:
    static constexpr std::uint16_t signBit = 0x8000;
    static constexpr std::uint16_t exponentMask = 0x7FFF;

    std::uint16_t signAndExponent_ = 0;
    std::uint64_t significand_ = 0;
};

// The nearest whole number, halves to even; the sign of a zero is kept.
Extended rint(Extended value) noexcept;
// value x 2^exponent, rounded as any other result.
Extended ldexp(Extended value, int exponent) noexcept;

} // namespace velirad
