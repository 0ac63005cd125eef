// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The writer and the rounding to hundredths on any double:
//  - the writer's digits and exponent are those of printf's %.14e (15
//    significant digits, the "C" locale), trailing zeros dropped, and it
//    chooses fixed notation exactly for exponents -4 to 14;
//  - a rounded value is within half a hundredth of the value, and its text,
//    read back and rounded again, is written the same.
#include "calc/arithmetic/arithmetic_fault.h"
#include "calc/arithmetic/hundredths.h"
#include "calc/numbers/decimal_reader.h"
#include "calc/numbers/number_writer.h"
#include "tests/support/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Significant digits, without trailing zeros, and the exponent of the first.
Decimal digitsOf(const std::string& text)
{
    Decimal result;
    int pointAt = -1, digitsSeen = 0, firstSignificant = -1;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
        const char c = text[i];
        if (c == '.') { pointAt = digitsSeen; continue; }
        if (c < '0' || c > '9') continue;
        if (firstSignificant < 0 && c == '0') { ++digitsSeen; continue; }
        if (firstSignificant < 0) firstSignificant = digitsSeen;
        result.digits.push_back(c);
        ++digitsSeen;
    }
    if (pointAt < 0) pointAt = digitsSeen;
    const int exponent = i < text.size() ? std::atoi(text.c_str() + i + 1) : 0;
    result.exponent = pointAt - firstSignificant - 1 + exponent;
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) return 0;

    const std::string text = velirad::writeNumber(value, '.');
    if (value == 0) {
        if (text != "0") std::abort();
    } else {
        char reference[64];
        std::snprintf(reference, sizeof reference, "%.14e", value);
        const Decimal ours = digitsOf(text), theirs = digitsOf(reference);
        if (ours.digits != theirs.digits || ours.exponent != theirs.exponent) std::abort();
        const bool fixed = text.find('E') == std::string::npos;
        if (fixed != (ours.exponent >= -4 && ours.exponent < 15)) std::abort();
        if ((text[0] == '-') != (value < 0)) std::abort();
        if (!velirad::parseDecimal(text, '.')) std::abort();
    }

    try {
        const double rounded = velirad::roundToHundredths(velirad::Extended::fromDouble(value));
        if (!(std::fabs(rounded - value) <= 0.005 * (1 + 1e-12) + std::fabs(value) * 1e-15)) std::abort();
        const std::string roundedText = velirad::writeNumber(rounded, '.');
        const double again = velirad::roundToHundredths(velirad::readDecimal(roundedText, '.'));
        if (velirad::writeNumber(again, '.') != roundedText) std::abort();
    } catch (const velirad::ArithmeticFault& fault) {
        // Only a quotient beyond 64 bits can fault for a finite double.
        if (fault.kind() != velirad::FaultKind::InvalidOperation || std::fabs(value) < 9.2e16) std::abort();
    }
    return 0;
}
