// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The gearbox chooser's box holding a text of each length: the time to
// write it, a key typed at its end and a Backspace after it (each until the
// box shows it), and the program's processor time while it idles with the
// focus in the box. Prints a row a length; 1 if the program did not start.
int boxTiming(const std::wstring& program, const std::vector<std::size_t>& lengths);
