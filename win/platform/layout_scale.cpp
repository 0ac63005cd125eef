// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/platform/layout_scale.h"

#include "win/platform/wide_text.h"
#include "window_rules/placement.h"

// Fits a window's font and place to its monitor. LayoutFont gets its fonts from createFont, hands
// them to the window's controls and deletes them; any other caller of createFont must delete the
// font itself. placeInWorkArea only computes a position and moves nothing.
HFONT LayoutScale::createFont() const
{
    // Negative for character height: 8 points at 144 dots per inch give -16.
    const int height = -MulDiv(velirad::layout::fontPoints, static_cast<int>(dpi), 72);
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       toWide(velirad::layout::fontFamily).c_str());
}

POINT placeInWorkArea(HMONITOR monitor, const RECT& frame)
{
    // GetMonitorInfoW needs the structure's size set beforehand.
    MONITORINFO info{sizeof info, {}, {}, 0};
    GetMonitorInfoW(monitor, &info);
    const RECT& work = info.rcWork;
    const velirad::layout::Rect placed = velirad::positionInside(
        {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top},
        {work.left, work.top, work.right - work.left, work.bottom - work.top});
    return {placed.x, placed.y};
}

LayoutFont::~LayoutFont()
{
    if (font_) DeleteObject(font_);
}

void LayoutFont::scaleTo(const LayoutScale& scale, HWND window, bool redraw)
{
    // Kept until the loop ends: WM_SETFONT hands over the handle without copying the font, so the
    // controls still draw with the old one.
    const HFONT old = font_;
    font_ = scale.createFont();
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), redraw);
    if (old) DeleteObject(old);
}
