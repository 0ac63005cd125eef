// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win/platform/layout_scale.h"

#include <windows.h>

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
