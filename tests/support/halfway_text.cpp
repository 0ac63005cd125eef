// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/halfway_text.h"

#include "calc/extended/uint128.h"

#include <string>
#include <vector>

namespace velirad {
namespace {

// A whole number in base 10^9, least significant limb first.
class Decimal {
public:
    // From high x 2^64 + low, a limb at a time: the high half's remainder
    // is below the base, so the division of the rest by it fits one limb.
    Decimal(std::uint64_t high, std::uint64_t low)
    {
        do {
            const auto [quotient, remainder] = divideWide(high % base, low, base);
            high /= base;
            low = quotient;
            limbs_.push_back(static_cast<std::uint32_t>(remainder));
        } while (high != 0 || low != 0);
    }
    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % base);
            carry = product / base;
        }
        while (carry) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % base));
            carry /= base;
        }
    }
    std::string digits() const
    {
        std::string text = std::to_string(limbs_.back());
        for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            text += std::string(9 - part.size(), '0') + part;
        }
        return text;
    }

private:
    static constexpr std::uint32_t base = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

} // namespace

std::string halfwayText(std::uint64_t significand, int exponent)
{
    // (2 significand + 1) x 2^(exponent - 1): an odd number times a power of
    // two, which is odd x 5^k / 10^k for a negative power.
    const int power = exponent - 1;
    Decimal value(significand >> 63, (significand << 1) | 1);
    long long exponent10 = 0;
    for (int i = 0; i < (power < 0 ? -power : power); ++i) value.multiply(power < 0 ? 5 : 2);
    if (power < 0) exponent10 = power;
    std::string digits = value.digits();
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent10;
    }
    exponent10 += static_cast<long long>(digits.size()) - 1;
    return digits.substr(0, 1) + "." + (digits.size() > 1 ? digits.substr(1) : "0") + "e" + std::to_string(exponent10);
}

} // namespace velirad
