// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extended/extended.h"

namespace velirad {

// Extended-precision arithmetic that raises ArithmeticFault where the x87
// would trap with division by zero, invalid operation and overflow
// unmasked. Operands are always finite: the number readers never produce
// an infinity or a NaN.
Extended checkedMul(Extended a, Extended b);
Extended checkedDiv(Extended dividend, Extended divisor);

// Rounds to the nearest double; a finite value beyond the double range overflows.
double checkedToDouble(Extended value);

} // namespace velirad
