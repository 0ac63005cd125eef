// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace velirad {

// A double's bits and back (std::bit_cast, which Emscripten's libc++ 13 lacks).
constexpr std::uint64_t doubleBits(double value) noexcept { return __builtin_bit_cast(std::uint64_t, value); }
constexpr double doubleFromBits(std::uint64_t bits) noexcept { return __builtin_bit_cast(double, bits); }

} // namespace velirad
