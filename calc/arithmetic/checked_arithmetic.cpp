// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/arithmetic/checked_arithmetic.h"

#include "calc/arithmetic/arithmetic_fault.h"

#include <cmath>

namespace velirad {

Extended checkedMul(Extended a, Extended b)
{
    const Extended product = a * b;
    // With finite operands an infinity can only mean overflow; a product too small becomes
    // subnormal or zero without a fault.
    if (product.isInf())
        throw ArithmeticFault(FaultKind::Overflow);
    return product;
}

Extended checkedDiv(Extended dividend, Extended divisor)
{
    // Tested before dividing, since the division normalises its divisor and needs it nonzero: 0/0
    // is an invalid operation, 5/0 a division by zero.
    if (divisor.isZero())
        throw ArithmeticFault(dividend.isZero() ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
    const Extended quotient = dividend / divisor;
    if (quotient.isInf())
        throw ArithmeticFault(FaultKind::Overflow);
    return quotient;
}

double checkedToDouble(Extended value)
{
    const double rounded = value.toDouble();
    // 1e400 is finite as an Extended but rounds to an infinite double, so it faults.
    if (std::isinf(rounded))
        throw ArithmeticFault(FaultKind::Overflow);
    return rounded;
}

} // namespace velirad
