// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_rules/window_layout.h"

#include <windows.h>

// The layouts are drawn at 96 dots per inch; a window scales them and its
// font to the dots per inch of its monitor.
struct LayoutScale {
    UINT dpi = 96;
    int operator()(int length) const { return MulDiv(length, static_cast<int>(dpi), 96); }
    RECT rect(velirad::layout::Rect r) const { return {(*this)(r.x), (*this)(r.y), (*this)(r.x + r.width), (*this)(r.y + r.height)}; }
    // The layout's font, "MS Sans Serif" at 8 points.
    HFONT createFont() const;
};

// The layout's font of a window, which the window owns: at each new scale
// a new font goes to every control of the window, and the one before is
// deleted once no control uses it; the last goes with the window's object.
class LayoutFont {
public:
    LayoutFont() = default;
    ~LayoutFont();
    LayoutFont(const LayoutFont&) = delete;
    LayoutFont& operator=(const LayoutFont&) = delete;

    void scaleTo(const LayoutScale& scale, HWND window, bool redraw);
    HFONT handle() const { return font_; }

private:
    HFONT font_ = nullptr;
};

// Where a window's frame goes on a monitor: where it is if it lies wholly
// in the monitor's work area, else the nearest place inside.
POINT placeInWorkArea(HMONITOR monitor, const RECT& frame);
