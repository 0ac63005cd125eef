// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/arithmetic/hundredths.h"

#include "calc/arithmetic/arithmetic_fault.h"
#include "calc/arithmetic/checked_arithmetic.h"

#include <cmath>
#include <cstdint>

namespace velirad {

double roundToHundredths(long double value)
{
    constexpr double step = 0.01;
    const double rounded = checkedToDouble(value);
    // For 21.314 the quotient is about 2131.4, which rounds to 2131 and comes back as 21.31.
    const long double quotient = std::rint(static_cast<long double>(rounded) / step);
    // The upper bound is exclusive because 2^63 itself does not fit; converting a quotient outside
    // this range to the integer would be undefined.
    if (!(quotient >= -0x1p63L && quotient < 0x1p63L))
        throw ArithmeticFault(FaultKind::InvalidOperation);
    const auto steps = static_cast<std::int64_t>(quotient);
    return static_cast<double>(static_cast<long double>(steps) * step);
}

} // namespace velirad
