// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/arithmetic/checked_arithmetic.h"

#include "calc/arithmetic/arithmetic_fault.h"

#include <cmath>

namespace velirad {

long double checkedMul(long double a, long double b)
{
    const long double product = a * b;
    // Finite operands can give an infinite product only by overflow; a product too small to
    // represent passes through as zero or a tiny value.
    if (std::isinf(product))
        throw ArithmeticFault(FaultKind::Overflow);
    return product;
}

long double checkedDiv(long double dividend, long double divisor)
{
    // The divisor is tested before dividing: 5/0 would give an infinity and be taken for overflow
    // below, and 0/0 would give a NaN, which isinf does not catch.
    if (divisor == 0.0L)
        throw ArithmeticFault(dividend == 0.0L ? FaultKind::InvalidOperation
                                               : FaultKind::DivisionByZero);
    const long double quotient = dividend / divisor;
    if (std::isinf(quotient))
        throw ArithmeticFault(FaultKind::Overflow);
    return quotient;
}

double checkedToDouble(long double value)
{
    const double rounded = static_cast<double>(value);
    // A value such as 1e4000 is finite in extended precision but becomes infinite as a double.
    if (std::isinf(rounded))
        throw ArithmeticFault(FaultKind::Overflow);
    return rounded;
}

} // namespace velirad
