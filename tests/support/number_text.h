// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/numbers/number_writer.h"

#include <string>

namespace velirad {

// The number writer's text as a string, for the tests and the fuzz
// targets; the calculation writes into a buffer of its own.
inline std::string writeNumber(double value, char separator)
{
    char text[format::numberTextCapacity];
    return std::string(text, writeNumberTo(text, value, separator));
}

} // namespace velirad
