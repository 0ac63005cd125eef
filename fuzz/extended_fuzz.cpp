// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The extended type against the x87 on any operands: every operation the
// calculation uses gives the hardware's bits. An input is two operands in
// the x87's ten-byte layout, then a whole number (the value converted
// from, or ldexp's exponent); missing bytes are zero. Operands are made
// finite and canonical (the integer bit set exactly when the exponent is
// not zero), as the type's values always are.
#include "calc/extended/double_bits.h"
#include "calc/extended/extended.h"
#include "tests/support/x87.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if !VELIRAD_HAS_X87
#error "the extended type's fuzz target compares with the x87: build it for x86 or x86-64"
#endif

namespace {

using velirad::Extended;
namespace x87 = velirad::x87;

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    template <typename Word>
    Word take()
    {
        Word word{};
        unsigned char bytes[sizeof word] = {};
        for (unsigned char& byte : bytes)
            if (at < size) byte = data[at++];
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
};

Extended operand(Input& input)
{
    std::uint64_t significand = input.take<std::uint64_t>();
    auto signAndExponent = input.take<std::uint16_t>();
    if ((signAndExponent & 0x7FFF) == 0x7FFF) --signAndExponent;
    if (signAndExponent & 0x7FFF)
        significand |= std::uint64_t{1} << 63;
    else
        significand &= ~(std::uint64_t{1} << 63);
    return Extended::fromBits(signAndExponent, significand);
}

bool sameBits(Extended a, long double b)
{
    const Extended hardware = x87::fromLongDouble(b);
    return a.signAndExponent() == hardware.signAndExponent() && a.significand() == hardware.significand();
}

void expect(bool agrees)
{
    if (!agrees) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input{data, size};
    const Extended a = operand(input), b = operand(input);
    const auto word = input.take<std::uint64_t>();
    const long double x = x87::toLongDouble(a), y = x87::toLongDouble(b);

    expect(sameBits(a * b, x * y));
    if (!b.isZero()) expect(sameBits(a / b, x / y));
    expect(sameBits(rint(a), std::rint(x)));
    expect(sameBits(-a, -x));
    const int exponent = static_cast<int>(static_cast<std::int16_t>(word)); // within twice the range
    expect(sameBits(ldexp(a, exponent), std::ldexp(x, exponent)));
    expect(velirad::doubleBits(a.toDouble()) == velirad::doubleBits(static_cast<double>(x)));
    expect((a == b) == (x == y) && (a < b) == (x < y) && (a > b) == (x > y));
    const Extended whole = rint(a);
    if (whole >= Extended::fromInt64(INT64_MIN) && whole < -Extended::fromInt64(INT64_MIN))
        expect(whole.toInt64() == static_cast<std::int64_t>(std::rint(x)));

    expect(sameBits(Extended::fromUint64(word), static_cast<long double>(word)));
    expect(sameBits(Extended::fromInt64(static_cast<std::int64_t>(word)),
                    static_cast<long double>(static_cast<std::int64_t>(word))));
    expect(sameBits(Extended::fromInt32(static_cast<std::int32_t>(word)),
                    static_cast<long double>(static_cast<std::int32_t>(word))));
    const double anyDouble = velirad::doubleFromBits(word);
    if (!std::isnan(anyDouble)) expect(sameBits(Extended::fromDouble(anyDouble), static_cast<long double>(anyDouble)));
    return 0;
}
