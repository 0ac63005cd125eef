// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extended/extended.h"

namespace velirad {

// Rounds to a multiple of the double nearest 0.01, as the displayed values are:
// the value as a double divided by that step in extended precision, rounded to
// the nearest integer (halves to even) as a signed 64-bit integer, times the step.
// Throws ArithmeticFault: overflow for a value beyond the double range, invalid
// operation for a quotient outside the 64-bit range.
double roundToHundredths(Extended value);

} // namespace velirad
