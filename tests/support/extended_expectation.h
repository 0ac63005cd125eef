// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extended/extended.h"
#include "tests/support/x87.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ios>
#include <optional>
#include <ostream>
#include <string>
#if VELIRAD_HAS_X87 && defined(__GLIBC__)
#include <locale.h>
#include <stdlib.h>
#endif

namespace velirad {

// How a test shows an extended value: its bits, and near what double it lies.
inline void PrintTo(Extended value, std::ostream* out)
{
    const std::ios_base::fmtflags flags = out->flags();
    *out << std::hex << "{0x" << value.signAndExponent() << ", 0x" << value.significand() << "}";
    out->flags(flags);
    *out << " (about " << value.toDouble() << ")";
}

// An expected value as the x87 gives it, written down as bits, with the
// long double the test had it from: where the hardware has the format, that
// long double stays the oracle, and the bits must be its own.
struct ExpectedExtended {
    long double oracle;
    Extended value;
};

inline ExpectedExtended expected(long double oracle, std::uint16_t signAndExponent, std::uint64_t significand)
{
    return {oracle, Extended::fromBits(signAndExponent, significand)};
}

// Equal bit for bit, so that a zero's sign counts.
inline testing::AssertionResult sameBits(Extended value, Extended wanted)
{
    if (value.signAndExponent() == wanted.signAndExponent() && value.significand() == wanted.significand())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(value) << " instead of "
                                       << testing::PrintToString(wanted);
}

inline testing::AssertionResult isExpected(Extended value, const ExpectedExtended& wanted)
{
#if VELIRAD_HAS_X87
    if (!sameBits(x87::fromLongDouble(wanted.oracle), wanted.value))
        return testing::AssertionFailure() << "the bits written down, " << testing::PrintToString(wanted.value)
                                           << ", are not the x87's "
                                           << testing::PrintToString(x87::fromLongDouble(wanted.oracle));
#endif
    return sameBits(value, wanted.value);
}

// An operand a test computes with: where the hardware has the format, the
// bits are checked against the oracle first.
inline Extended operand(const ExpectedExtended& wanted)
{
    EXPECT_TRUE(isExpected(wanted.value, wanted));
    return wanted.value;
}

inline testing::AssertionResult isExpected(std::optional<Extended> value, const ExpectedExtended& wanted)
{
    if (!value) return testing::AssertionFailure() << "not a number";
    return isExpected(*value, wanted);
}

// A digest of a run of readings (FNV-1a over their bits, nothing counting
// as a value of its own), so that a test whose oracle is the C library where
// it reads the x87's format compares elsewhere with the digest written
// down from such a run.
class ReadingDigest {
public:
    void add(std::optional<Extended> value)
    {
        addWord(value ? value->signAndExponent() : 0x10000u);
        addWord(value ? value->significand() : 0);
    }
    std::uint64_t value() const { return hash_; }

private:
    void addWord(std::uint64_t word)
    {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ ^= (word >> (8 * byte)) & 0xFF;
            hash_ *= 0x100000001B3;
        }
    }
    std::uint64_t hash_ = 0xCBF29CE484222325;
};

#if VELIRAD_HAS_X87 && defined(__GLIBC__)
#define VELIRAD_HAS_X87_READER 1
// What glibc's reader, which rounds correctly, makes of a text in the "C"
// locale; nothing for a value beyond the range.
inline std::optional<Extended> cLibraryReading(const std::string& text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const long double value = strtold_l(text.c_str(), nullptr, cLocale);
    if (std::isinf(value)) return std::nullopt;
    return x87::fromLongDouble(value);
}
#else
#define VELIRAD_HAS_X87_READER 0
#endif

} // namespace velirad
