// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace velirad {

// The extended value nearest to digits x 10^exponent10, rounding half to even,
// with subnormals and zero for values too small for the range. digits are
// decimal digit characters with no leading zero; moreDigits says whether
// non-zero digits were cut off after them. Nothing for a value beyond the range.
std::optional<long double> nearestExtended(std::string_view digits, bool moreDigits, long long exponent10);

} // namespace velirad
