// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/decimal_separator.h"

namespace velirad {
namespace {
char currentSeparator = '.';
}

char decimalSeparator() noexcept { return currentSeparator; }
void setDecimalSeparator(char separator) noexcept { currentSeparator = separator; }

} // namespace velirad
