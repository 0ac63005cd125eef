// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/numbers/binary_rounding.h"

#include <string_view>

namespace velirad {

// Compares digits x 10^exponent10 with the point half-way from below to the
// next extended value up, exactly: below 0, at it 0, above it more than 0.
// digits are decimal digit characters with no leading zero.
int compareWithHalfway(std::string_view digits, long long exponent10, const ExtendedValue& below);

} // namespace velirad
