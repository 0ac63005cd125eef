// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extended/extended.h"

#include <cfloat>
#include <cstdint>
#include <cstring>

// Where the hardware's long double is the x87's 80-bit format (x86 and
// x86-64 with GCC or Clang), the tests take it as their oracle for the
// extended type: its values are moved across bit for bit.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define VELIRAD_HAS_X87 1

namespace velirad::x87 {

inline Extended fromLongDouble(long double value)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    return Extended::fromBits(signAndExponent, significand);
}

inline long double toLongDouble(Extended value)
{
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = value.significand();
    const std::uint16_t signAndExponent = value.signAndExponent();
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double result;
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

} // namespace velirad::x87
#else
#define VELIRAD_HAS_X87 0
#endif
