// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velirad {

// The process-wide decimal separator that the number readers and the writer
// use. Every calculation pass sets it to '.'. Besides it, the core keeps only
// the memo of the keystroke's reads that is active on the thread
// (calc/handlers/read_memo.h).
char decimalSeparator() noexcept;
void setDecimalSeparator(char separator) noexcept;

} // namespace velirad
