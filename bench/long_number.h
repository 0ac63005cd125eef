// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <random>
#include <string>

// "5.ddd...e<exponent>" with the given number of significant digits, the
// digits after the first drawn from random: the long texts of the benchmarks.
inline std::string longNumber(std::mt19937& random, std::size_t digits, int exponent)
{
    std::string text = "5.";
    for (std::size_t i = 1; i < digits; ++i) text.push_back(static_cast<char>('0' + random() % 10));
    return text + "e" + std::to_string(exponent);
}
