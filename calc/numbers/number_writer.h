// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/numbers/extended_format.h"

namespace velirad {

// Writer: 15 significant digits, trailing zeros dropped; fixed notation for
// zero and for magnitudes in [1e-4, 1e15), otherwise d.dddE[-]x; "NAN", "INF"
// and "-INF" for the values that are not finite. Writes at most
// format::numberTextCapacity characters, with the given separator.
char* writeNumberTo(char* out, double value, char separator) noexcept;

} // namespace velirad
