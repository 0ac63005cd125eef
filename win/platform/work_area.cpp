// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/platform/work_area.h"

#include "window_rules/placement.h"

namespace work_area {

// Reads a monitor's work area and fits a window's frame into it, turning edges into position and
// size for the placement rule.
RECT of(HMONITOR monitor)
{
    MONITORINFO info{sizeof info, {}, {}, 0};
    GetMonitorInfoW(monitor, &info);
    return info.rcWork;
}

POINT place(const RECT& work, const RECT& frame)
{
    const velirad::layout::Rect placed = velirad::positionInside(
        {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top},
        {work.left, work.top, work.right - work.left, work.bottom - work.top});
    // Only the corner is returned; the frame's size stays the caller's.
    return {placed.x, placed.y};
}

} // namespace work_area
