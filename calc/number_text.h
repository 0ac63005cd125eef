// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velirad {

// Number texts of the fields. None of these depends on the process locale;
// the separator is passed in (the calculation uses decimalSeparator()).

// Decimal reader: [spaces][+|-]digits[sep digits][(E|e)[+|-]digits][spaces],
// at least one digit or the separator after the sign. Exponent digits are
// taken only while the exponent is below 500. Returns nothing for a text that
// is not a number or whose value is beyond the extended range; values too
// small for it read as the nearest value the range holds, or zero.
std::optional<long double> parseDecimal(std::string_view text, char separator);

// Whole-number reader: [spaces][+|-] then decimal digits fitting a signed
// 32-bit integer, or hexadecimal digits after "$", "x", "X", "0x" or "0X"
// fitting 32 bits, taken as two's complement. Nothing may follow.
std::optional<std::int32_t> parseWhole(std::string_view text) noexcept;

// The readers as the calculation uses them: a text that is not a number reads as 1.
long double readDecimal(std::string_view text, char separator);
std::int32_t readWhole(std::string_view text) noexcept;

// Writer: 15 significant digits, trailing zeros dropped; fixed notation for
// zero and for magnitudes in [1e-4, 1e15), otherwise d.dddE[-]x.
inline constexpr std::size_t numberTextCapacity = 32;
char* writeNumberTo(char* out, double value, char separator) noexcept;
std::string writeNumber(double value, char separator);

// Rounds to a multiple of the double nearest 0.01, as the displayed values are:
// the value as a double divided by that step in extended precision, rounded to
// the nearest integer (halves to even) as a signed 64-bit integer, times the step.
// Throws ArithmeticFault: overflow for a value beyond the double range, invalid
// operation for a quotient outside the 64-bit range.
double roundToHundredths(long double value);

} // namespace velirad
