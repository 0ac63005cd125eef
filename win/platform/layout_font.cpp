// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/platform/layout_font.h"

namespace layout_font {

// Gives the direct child controls of a window a font made for the current scale, and owns its
// handle until the next scaling or destruction.
Font::~Font()
{
    if (font_) DeleteObject(font_);
}

void Font::scaleTo(const layout_scale::Scale& scale, HWND window, bool redraw)
{
    const HFONT old = font_;
    font_ = scale.createFont();
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), redraw);
    // WM_SETFONT passes no ownership to a control, so the deletion falls here.
    if (old) DeleteObject(old);
}

} // namespace layout_font
