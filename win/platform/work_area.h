// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace work_area {

// The work area of a monitor: its screen less the task bar and the bars
// docked to its edges, in virtual-screen coordinates, so it need not start
// at (0, 0).
RECT of(HMONITOR monitor);

// Where a window's frame goes in a work area: where it is if it lies wholly
// inside, else the nearest place inside, by the placement rule of
// window_rules/placement.h.
POINT place(const RECT& work, const RECT& frame);

} // namespace work_area
