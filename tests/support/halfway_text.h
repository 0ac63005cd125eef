// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace velirad {

// The exact decimal text of the point half-way between the extended values
// significand x 2^exponent and (significand + 1) x 2^exponent, in the form
// "d.ddd...e-x" with every digit it has (thousands of them for the smallest
// values). For building texts the reader must round to the last bit.
std::string halfwayText(std::uint64_t significand, int exponent);

} // namespace velirad
