// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velirad {

// The process-wide decimal separator that the number readers and the writer
// use. Every calculation pass sets it to '.'; it is the only global state.
char decimalSeparator() noexcept;
void setDecimalSeparator(char separator) noexcept;

} // namespace velirad
