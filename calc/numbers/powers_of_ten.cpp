// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/powers_of_ten.h"

#include "calc/numbers/big_integer.h"

namespace velirad {
namespace {

PowersOfTen makePowersOfTen()
{
    PowersOfTen table{};
    for (int i = 0; i < PowersOfTen::size; ++i) {
        const long long n = 1LL << i;
        BigInteger five(1);
        five.multiplyByPowerOfFive(n);
        const long long bits = five.bitLength();
        bool lower = false;
        // 10^n = 5^n x 2^n.
        table.positive[static_cast<std::size_t>(i)] = {five.top128(lower), bits - 128 + n};
        // 10^-n = 2^-n / 5^n: long division of 2^(bits + 127) by 5^n, one
        // quotient bit at a time; the quotient has 128 bits.
        BigInteger remainder(1);
        remainder.shiftLeft(bits - 1);
        uint128 quotient = 0;
        for (int bit = 127; bit >= 0; --bit) {
            remainder.shiftLeft(1);
            if (compare(remainder, five) >= 0) {
                remainder.subtract(five);
                quotient |= static_cast<uint128>(1) << bit;
            }
        }
        table.negative[static_cast<std::size_t>(i)] = {quotient, -(bits + 127) - n};
    }
    return table;
}

} // namespace

const PowersOfTen& powersOfTen()
{
    static const PowersOfTen table = makePowersOfTen();
    return table;
}

} // namespace velirad
