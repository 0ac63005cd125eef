// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/arithmetic/hundredths.h"

#include "calc/arithmetic/arithmetic_fault.h"
#include "calc/arithmetic/checked_arithmetic.h"

#include <cstdint>
#include <limits>

namespace velirad {

double roundToHundredths(Extended value)
{
    static const Extended step = Extended::fromDouble(0.01);
    static const Extended lowestSteps = Extended::fromInt64(std::numeric_limits<std::int64_t>::min()); // -2^63
    const double rounded = checkedToDouble(value);
    const Extended quotient = rint(Extended::fromDouble(rounded) / step);
    // toInt64 needs a value in [-2^63, 2^63): the lowest bound itself fits, its negation does not.
    if (!(quotient >= lowestSteps && quotient < -lowestSteps))
        throw ArithmeticFault(FaultKind::InvalidOperation);
    // 21.314 gives a quotient near 2131.4, then 2131 and 21.31; -0.001 rounds to -0, which the
    // integer turns into +0.
    return (Extended::fromInt64(quotient.toInt64()) * step).toDouble();
}

} // namespace velirad
