// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/exact_conversion.h"

#include "calc/numbers/extended_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace velirad {
namespace {

// 128 bits hold the quotient of up to 68 bits and its rounding.
__extension__ typedef unsigned __int128 uint128;

// A non-negative integer of any size, in 32-bit limbs, least significant first.
class BigInteger {
public:
    // Zero is the empty vector and the top limb must not be zero: isZero, bitLength and compare
    // rely on both, so an operation that can leave zero limbs on top has to trim them.
    explicit BigInteger(std::uint32_t value = 0) { if (value) limbs_.push_back(value); }

    bool isZero() const { return limbs_.empty(); }

    int bitLength() const
    {
        if (limbs_.empty()) return 0;
        int top = 0;
        for (std::uint32_t v = limbs_.back(); v; v >>= 1) ++top;
        return static_cast<int>(limbs_.size() - 1) * 32 + top;
    }

    // Replaces the value by value * factor + addend. The carry stays within 32 bits, as (2^32 -
    // 1)^2 + (2^32 - 1) is below 2^64. The factor must not be 0, which would leave zero limbs on
    // top.
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void multiplyByPowerOfFive(long long exponent)
    {
        // 5^13 is the largest power of five below 2^32, so a large exponent costs one pass over
        // the limbs per 13: 5^30 takes two such passes and one by 5^4 = 625.
        constexpr std::uint32_t fiveToThe13 = 1220703125;
        for (; exponent >= 13; exponent -= 13) multiplyAdd(fiveToThe13, 0);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) rest *= 5;
        multiplyAdd(rest, 0);
    }

    void shiftLeft(long long bits)
    {
        // Zero must stay without limbs, and the insertion below would give it some.
        if (isZero() || bits <= 0) return;
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = static_cast<int>(bits % 32);
        // Without this test a shift by whole limbs would compute limb >> 32, which is undefined.
        if (part) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0);
    }

    // Shifts right; returns whether any bit shifted out was set.
    bool shiftRight(long long bits)
    {
        if (bits <= 0) return false;
        const auto whole = std::min(static_cast<std::size_t>(bits / 32), limbs_.size());
        bool lost = std::any_of(limbs_.begin(), limbs_.begin() + static_cast<long>(whole),
                                [](std::uint32_t limb) { return limb != 0; });
        limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<long>(whole));
        const int part = static_cast<int>(bits % 32);
        if (part && !limbs_.empty()) {
            lost = lost || (limbs_[0] & ((1u << part) - 1)) != 0;
            for (std::size_t i = 0; i < limbs_.size(); ++i) {
                const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - part) : 0;
                limbs_[i] = (limbs_[i] >> part) | high;
            }
        }
        trim();
        return lost;
    }

    int compare(const BigInteger& other) const
    {
        if (limbs_.size() != other.limbs_.size()) return limbs_.size() < other.limbs_.size() ? -1 : 1;
        for (std::size_t i = limbs_.size(); i-- > 0;)
            if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
        return 0;
    }

    // *this -= other, where other <= *this.
    void subtract(const BigInteger& other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? other.limbs_[i] : 0);
            borrow = difference < 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        trim();
    }

    // Limbs above the fourth are ignored, so the value must already be below 2^128;
    // nearestExtended first cuts it to 67 bits.
    uint128 low128() const
    {
        uint128 value = 0;
        for (std::size_t i = std::min<std::size_t>(limbs_.size(), 4); i-- > 0;) value = (value << 32) | limbs_[i];
        return value;
    }

private:
    void trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// Takes nine digits at a time, since 10^9 still fits a limb. Twelve digits are one full chunk,
// then a chunk of three with scale 1000; an empty text gives zero.
BigInteger fromDigits(std::string_view digits)
{
    BigInteger value;
    std::size_t i = 0;
    for (; i + 9 <= digits.size(); i += 9) {
        std::uint32_t chunk = 0;
        for (std::size_t j = i; j < i + 9; ++j) chunk = chunk * 10 + static_cast<std::uint32_t>(digits[j] - '0');
        value.multiplyAdd(1'000'000'000u, chunk);
    }
    std::uint32_t chunk = 0, scale = 1;
    for (; i < digits.size(); ++i) {
        chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
        scale *= 10;
    }
    if (scale > 1) value.multiplyAdd(scale, chunk);
    return value;
}

int bitLength(uint128 value)
{
    int bits = 0;
    for (; value; value >>= 1) ++bits;
    return bits;
}

constexpr int significandBits = format::significandBits;
constexpr int lowestBit = format::lowestBinaryExponent;
constexpr int exponentLimit = format::binaryExponentLimit;

} // namespace

// Builds a binary quotient, by shifting when exponent10 is not negative and by long division when
// it is, then rounds it once to the bits the format has at that magnitude.
std::optional<long double> nearestExtended(std::string_view digits, bool moreDigits, long long exponent10)
{
    // The value lies in [10^(order-1), 10^order).
    const long long order = exponent10 + static_cast<long long>(digits.size());
    if (order > format::decimalOrderAboveRange) return std::nullopt;
    if (order < format::decimalOrderBelowHalfLeast) return 0.0L;

    // x = (quotient + fraction) * 2^scale with a quotient of at least 66
    // bits, the fraction's presence kept in sticky.
    uint128 quotient = 0;
    long long scale = 0;
    bool sticky = moreDigits;
    BigInteger numerator = fromDigits(digits);
    if (exponent10 >= 0) {
        numerator.multiplyByPowerOfFive(exponent10);
        // 10^e is 5^e x 2^e, and the power of two only moves the scale. For 10^30, 5^30 has 70
        // bits, so 3 are shifted out and the scale becomes 33.
        scale = exponent10;
        const int excess = numerator.bitLength() - 67;
        if (excess > 0) {
            sticky = numerator.shiftRight(excess) || sticky;
            scale += excess;
        }
        quotient = numerator.low128();
    } else {
        BigInteger denominator(1);
        denominator.multiplyByPowerOfFive(-exponent10);
        // numerator * 2^shift / (denominator * 2^-exponent10) has 67 or 68 bits.
        const long long shift = 67 - (numerator.bitLength() - (denominator.bitLength() - exponent10));
        // exponent10 is negative here, so its twos cancel part of the shift. For 0.1 the shift is
        // 67 - (1 - (3 + 1)) = 70, and the division becomes 2^69 by 5, a quotient of 67 bits.
        const long long binary = shift + exponent10;
        if (binary >= 0) numerator.shiftLeft(binary);
        else denominator.shiftLeft(-binary);
        scale = -shift;
        // Long division, one quotient bit a step from bit 67 down. The denominator starts 67
        // places up, so it is back at its own value for bit 0 and has lost no bit by then.
        denominator.shiftLeft(67);
        for (int bit = 67; bit >= 0; --bit) {
            if (numerator.compare(denominator) >= 0) {
                numerator.subtract(denominator);
                quotient |= static_cast<uint128>(1) << bit;
            }
            denominator.shiftRight(1);
        }
        sticky = sticky || !numerator.isZero();
    }

    // Round at the significand's last bit, or at the least subnormal's.
    const long long topExponent = bitLength(quotient) - 1 + scale;
    // Normally 64 bits are kept; near the bottom of the range the lower limit leaves fewer. For
    // 0.1 the top bit is 2^-4, so lsb is -67 and 3 of the 67 bits are dropped.
    long long lsb = std::max<long long>(topExponent - (significandBits - 1), lowestBit);
    const long long drop = lsb - scale;
    std::uint64_t significand = 0;
    if (drop <= 0) {
        significand = static_cast<std::uint64_t>(quotient << -drop); // exact: fewer than 64 bits
    } else if (drop > 127) {
        significand = 0; // far below half the least subnormal
    } else {
        const auto kept = quotient >> drop;
        const uint128 rest = quotient - (kept << drop);
        const uint128 half = static_cast<uint128>(1) << (drop - 1);
        // Dropped bits equal to half are a tie only while sticky is clear, and then the even
        // significand wins. For 0.1 the dropped bits are 110, 6 against a half of 4, so it rounds
        // up.
        const bool up = rest > half || (rest == half && (sticky || (kept & 1)));
        const uint128 rounded = kept + (up ? 1 : 0);
        if (rounded >> significandBits) { // carried into a 65th bit
            significand = std::uint64_t{1} << (significandBits - 1);
            ++lsb;
        } else {
            significand = static_cast<std::uint64_t>(rounded);
        }
    }
    if (significand == 0) return 0.0L;
    // Checked after rounding, since a carry can lift the value to 2^16384.
    if (lsb + bitLength(significand) > exponentLimit) return std::nullopt;
    // The significand fits the format's 64 bits and lsb is not below the least subnormal's bit, so
    // ldexp has nothing left to round.
    return std::ldexp(static_cast<long double>(significand), static_cast<int>(lsb));
}

} // namespace velirad
