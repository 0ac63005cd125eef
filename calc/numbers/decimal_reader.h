// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extended/extended.h"

#include <optional>
#include <string_view>

namespace velirad {

// Decimal reader: [spaces][+|-]digits[sep digits][(E|e)[+|-]digits][spaces],
// at least one digit or the separator after the sign. Exponent digits are
// taken only while the exponent is below 500. Returns nothing for a text that
// is not a number or whose value is beyond the extended range; values too
// small for it read as the nearest value the range holds, or zero. It does
// not depend on the process locale: the separator is passed in.
std::optional<Extended> parseDecimal(std::string_view text, char separator);

// The reader as the calculation uses it: a text that is not a number reads as 1.
Extended readDecimal(std::string_view text, char separator);

} // namespace velirad
