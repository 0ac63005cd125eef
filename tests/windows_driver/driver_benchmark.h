// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Start-up against the least program with the same controls, in turns,
// runs times; then keystrokes in a field of ordinary and of long texts.
// Prints what it measured; 0 when every program started.
int benchmark(const std::wstring& program, const std::wstring& minimal, int runs);
