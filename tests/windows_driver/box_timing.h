// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The gearbox chooser's box holding a text of each length: the time to
// paste it over the box's text, a key typed at its end and a Backspace after it (each until the
// box shows it), then 5 seconds idle with the focus in the box between the
// lines "idle from" and "idle to" (box_timing.sh measures the program's
// processor time in them). Prints a row a length; 1 if the program did not
// start or ended.
int boxTiming(const std::wstring& program, const std::vector<std::size_t>& lengths);
