// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/numbers/binary_rounding.h"

#include <string_view>

namespace velirad {

// The roundings of two bounds of a long decimal value, from its leading 38
// digits and 128-bit powers of ten: the value rounds as both do when they
// agree; when they differ, it lies within a hair of the half-way point
// between them and only an exact comparison can tell.
struct RoundingBounds {
    ExtendedValue lower;
    ExtendedValue upper;
};

// digits: decimal digits with no leading zero; moreDigits: non-zero digits
// were cut off after them; the value is digits x 10^exponent10, its order of
// ten within the extended range's.
RoundingBounds roundingBounds(std::string_view digits, bool moreDigits, long long exponent10);

} // namespace velirad
