// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>

namespace velirad {

static_assert(std::numeric_limits<long double>::digits == 64
                  && std::numeric_limits<long double>::max_exponent == 16384,
              "long double must be the 80-bit extended format (64-bit significand); "
              "build with GCC or Clang for x86 or x86-64");

// Extended-precision arithmetic that raises ArithmeticFault where the
// hardware would trap with division by zero, invalid operation and overflow
// unmasked. Faults are found by looking at operands and results, so the
// optimiser cannot move the check away from the operation. Operands are
// always finite: the number readers never produce an infinity or a NaN.
long double checkedMul(long double a, long double b);
long double checkedDiv(long double dividend, long double divisor);

// Rounds to the nearest double; a finite value beyond the double range overflows.
double checkedToDouble(long double value);

} // namespace velirad
