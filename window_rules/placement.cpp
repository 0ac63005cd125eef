// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_rules/placement.h"

#include <algorithm>

namespace velirad {
namespace {

// Fits a frame into an area one axis at a time: start 900, length 370 in an area from 0 to 1024
// gives 654.
int clampedStart(int start, int length, int areaStart, int areaLength)
{
    const int last = areaStart + areaLength - length;
    // The outer max must win: for a frame longer than the area, last falls before areaStart.
    return std::max(areaStart, std::min(start, last));
}

} // namespace

layout::Rect positionInside(layout::Rect frame, layout::Rect available)
{
    return {clampedStart(frame.x, frame.width, available.x, available.width),
            clampedStart(frame.y, frame.height, available.y, available.height), frame.width, frame.height};
}

} // namespace velirad
