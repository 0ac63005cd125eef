// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win/platform/layout_scale.h"

#include <windows.h>

namespace layout_font {

// The layout's font of a window, which the window owns: at each new scale
// a new font goes to every control of the window, and the one before is
// deleted once no control uses it; the last goes with the window's object.
class Font {
public:
    Font() = default;
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    void scaleTo(const layout_scale::Scale& scale, HWND window, bool redraw);
    HFONT handle() const { return font_; }

private:
    HFONT font_ = nullptr;
};

} // namespace layout_font
