// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/big_integer.h"

#include <algorithm>
#include <array>

namespace velirad {
namespace {

// The largest power of five that fits one limb, so multiplyByPowerOfFive can take 27 factors in
// one pass.
constexpr std::uint64_t fiveToThe27 = 7'450'580'596'923'828'125u;

// Ends at 10^19, the largest power of ten below 2^64; fromDigits indexes it by chunk length, 1 to
// 19.
constexpr std::array<std::uint64_t, 20> powersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

} // namespace

// Zero gets no limbs at all. The whole class keeps the last limb non-zero, which isZero, bitLength
// and compare rely on.
BigInteger::BigInteger(uint128 value)
{
    for (; value; value >>= 64) limbs_.push_back(static_cast<std::uint64_t>(value));
}

// The characters must all be decimal digits, as none is checked. An empty run gives zero, and
// leading zeros add no limbs.
BigInteger BigInteger::fromDigits(std::string_view digits)
{
    BigInteger value;
    value.limbs_.reserve(digits.size() / 19 + 1);
    // A first chunk of the leftover length, then chunks of 19 digits, each
    // one multiplication of the whole number.
    std::size_t chunk = digits.size() % 19;
    if (chunk == 0) chunk = 19;
    // The step uses the old chunk length before it is set to 19: 40 digits are taken as 2, 19 and
    // 19.
    for (std::size_t i = 0; i < digits.size(); i += chunk, chunk = 19) {
        std::uint64_t part = 0;
        for (std::size_t j = i; j < i + chunk; ++j) part = part * 10 + static_cast<std::uint64_t>(digits[j] - '0');
        value.multiplyAdd(powersOfTen[chunk], part);
    }
    return value;
}

long long BigInteger::bitLength() const noexcept
{
    if (limbs_.empty()) return 0;
    return static_cast<long long>(limbs_.size() - 1) * 64 + bitWidth(limbs_.back());
}

uint128 BigInteger::top128(bool& lower) const noexcept
{
    lower = false;
    const long long bits = bitLength();
    if (bits <= 128) {
        uint128 value = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) value = (value << 64) | limbs_[i];
        // Moves the top set bit to bit 127; no bits are lost, so lower stays false. The number
        // must not be zero, as the shift would then be the full 128.
        return value << (128 - bits);
    }
    // The top bit lies in the last limb: take it with the two below.
    const std::size_t top = limbs_.size() - 1;
    // More than 128 bits means at least three limbs, so top - 2 is a valid index.
    const int shift = 64 - bitWidth(limbs_[top]);
    uint128 value = (static_cast<uint128>(limbs_[top]) << 64) | limbs_[top - 1];
    const std::uint64_t next = limbs_[top - 2];
    // A shift of 0 is kept apart, since shifting a 64-bit limb by 64 is undefined.
    if (shift) value = (value << shift) | (next >> (64 - shift));
    lower = (shift ? (next << shift) != 0 : next != 0)
        || std::any_of(limbs_.begin(), limbs_.begin() + static_cast<long>(top - 2),
                       [](std::uint64_t limb) { return limb != 0; });
    return value;
}

// The factor must not be zero, or zero limbs would remain at the top; multiply handles that case
// by clearing.
void BigInteger::multiplyAdd(std::uint64_t factor, std::uint64_t addend)
{
    uint128 carry = addend;
    for (std::uint64_t& limb : limbs_) {
        // Cannot overflow: the largest product plus a 64-bit carry is still below 2^128.
        const uint128 product = static_cast<uint128>(limb) * factor + carry;
        limb = static_cast<std::uint64_t>(product);
        carry = product >> 64;
    }
    if (carry) limbs_.push_back(static_cast<std::uint64_t>(carry));
}

void BigInteger::multiply(std::uint64_t factor)
{
    if (factor == 0) limbs_.clear();
    else multiplyAdd(factor, 0);
}

void BigInteger::multiplyByPowerOfFive(long long exponent)
{
    // For exponent 60 this makes two passes of 27, and the remaining 5^6 = 15625 goes in one more.
    // An exponent of zero or less changes nothing.
    for (; exponent >= 27; exponent -= 27) multiplyAdd(fiveToThe27, 0);
    std::uint64_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    if (rest > 1) multiplyAdd(rest, 0);
}

void BigInteger::multiply(const BigInteger& other)
{
    if (isZero() || other.isZero()) {
        limbs_.clear();
        return;
    }
    // A separate buffer keeps both operands intact while they are read, so a number can be
    // multiplied by itself.
    std::vector<std::uint64_t> product(limbs_.size() + other.limbs_.size(), 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        uint128 carry = 0;
        for (std::size_t j = 0; j < other.limbs_.size(); ++j) {
            // Fits exactly at worst: (2^64 - 1)^2 + 2 * (2^64 - 1) = 2^128 - 1.
            const uint128 sum = static_cast<uint128>(limbs_[i]) * other.limbs_[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint64_t>(sum);
            carry = sum >> 64;
        }
        // Earlier rows have not reached this limb, so it is assigned rather than added to.
        product[i + other.limbs_.size()] = static_cast<std::uint64_t>(carry);
    }
    limbs_ = std::move(product);
    trim();
}

void BigInteger::shiftLeft(long long bits)
{
    // Zero must stay without limbs, so none are inserted for it.
    if (isZero() || bits <= 0) return;
    const auto whole = static_cast<std::size_t>(bits / 64);
    const int part = static_cast<int>(bits % 64);
    // A shift by 70 is one whole limb and 6 bits. With no odd bits this step is skipped, as it
    // would shift right by 64.
    if (part) {
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : limbs_) {
            const std::uint64_t next = limb >> (64 - part);
            limb = (limb << part) | carry;
            carry = next;
        }
        if (carry) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0);
}

void BigInteger::subtract(const BigInteger& other)
{
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t subtrahend = i < other.limbs_.size() ? other.limbs_[i] : 0;
        const uint128 difference = static_cast<uint128>(limbs_[i]) - subtrahend - borrow;
        limbs_[i] = static_cast<std::uint64_t>(difference);
        // A difference below zero wraps round in 128 bits, which leaves the high half non-zero.
        borrow = (difference >> 64) ? 1 : 0;
        if (!borrow && i >= other.limbs_.size()) break;
    }
    // Close operands cancel their top limbs, which must go to keep the last limb non-zero.
    trim();
}

void BigInteger::trim() noexcept
{
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

int compare(const BigInteger& a, const BigInteger& b) noexcept
{
    // More limbs means a larger number only because no number keeps zero limbs at its top.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

} // namespace velirad
