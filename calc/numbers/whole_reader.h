// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velirad {

// Whole-number reader: [spaces][+|-] then decimal digits fitting a signed
// 32-bit integer, or hexadecimal digits after "$", "x", "X", "0x" or "0X"
// fitting 32 bits, taken as two's complement. Nothing may follow.
std::optional<std::int32_t> parseWhole(std::string_view text) noexcept;

// The reader as the calculation uses it: a text that is not a number reads as 1.
std::int32_t readWhole(std::string_view text) noexcept;

} // namespace velirad
