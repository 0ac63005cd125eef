// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extended/extended.h"

namespace velirad {

// The wheel's circumference is taken with 3.14, not the full value of pi: the
// extended value nearest to it, 0xC8F5C28F5C28F5C3 x 2^-62.
inline constexpr Extended pi = Extended::fromBits(0x4000, 0xC8F5C28F5C28F5C3);

} // namespace velirad
