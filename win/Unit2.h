// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win/platform/layout_font.h"
#include "win/platform/layout_scale.h"
#include "win/platform/window_procedure.h"

#include <windows.h>

// The About window: the memo's ten lines, wrapped, in a disabled box
// without scroll bars. It is shown modal: the main window takes no input
// until it is closed.
class TForm2 {
public:
    explicit TForm2(HINSTANCE instance);
    // Makes the window, hidden, owned by the main window; false if the
    // system made none.
    bool create(HWND owner);
    // Shows the window over owner and returns once it is closed.
    void showModal(HWND owner);

private:
    template <typename Form>
    friend LRESULT CALLBACK window_procedure::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // The frame at the window's dots per inch, its top left corner given.
    RECT frameAt(int left, int top) const;
    // The font and the memo at these dots per inch.
    void scaleTo(UINT dotsPerInch, HWND memo);
    // WM_DPICHANGED: the frame where Windows suggests, the memo scaled.
    void dpiChanged(UINT dotsPerInch, const RECT& suggested);

    HINSTANCE instance_;
    HWND window_ = nullptr;
    layout_font::Font font_;
    layout_scale::Scale scale_;
    bool open_ = false;
};
