// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace velirad {

// A positive double to 15 significant digits: digits in [10^14, 10^15) and
// the decimal exponent of the first, so that the value is about
// digits x 10^(exponent - 14). The digits are the double's exact value
// rounded, halves to even, as printf's "%.14e" rounds it; computed in
// integers, without the C library or the processor's floating point.
struct DecimalDigits {
    std::uint64_t digits = 0;
    int exponent = 0;
};

DecimalDigits fifteenDigits(double value);

} // namespace velirad
