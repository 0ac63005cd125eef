// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_rules/window_layout.h"

#include <windows.h>

namespace layout_scale {

// The layouts are drawn at 96 dots per inch; a window scales them and its
// font to the dots per inch of its monitor.
struct Scale {
    UINT dpi = 96;
    int operator()(int length) const { return MulDiv(length, static_cast<int>(dpi), 96); }
    RECT rect(velirad::layout::Rect r) const { return {(*this)(r.x), (*this)(r.y), (*this)(r.x + r.width), (*this)(r.y + r.height)}; }
    // The layout's font, "MS Sans Serif" at 8 points.
    HFONT createFont() const;
};

} // namespace layout_scale
