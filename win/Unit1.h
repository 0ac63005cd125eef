// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win/chooser/gearbox_chooser.h"
#include "win/platform/layout_font.h"
#include "win/platform/layout_scale.h"
#include "win/platform/window_procedure.h"
#include "win/window_field_set.h"

#include <windows.h>

class MessageBoxReporter;
class TForm2;

// The main window over the platform's own controls: sixteen fields, the
// captions, the button, the gearbox chooser and a menu bar with "О программе",
// laid out from the layout table. Every field's change and the button's
// click run the speed pass; a pick in the chooser loads its gearbox.
class TForm1 {
public:
    TForm1(HINSTANCE instance, MessageBoxReporter& reporter, TForm2& about);
    HWND window() const { return window_; }
    void show(int how);
    // Tab and Shift+Tab: the next control in tab order takes the focus,
    // a box's whole text selected, the chooser's too.
    void moveFocus(bool backwards);
    // The dialog keys the window keeps itself, before the platform's: Tab
    // and Shift+Tab (moveFocus), and Return or Enter on the focused button,
    // which presses it as in a dialog. Whether the message was one of them.
    bool handleDialogKey(const MSG& message);

private:
    template <typename Form>
    friend LRESULT CALLBACK window_procedure::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // False if the system did not make one of them.
    bool createControls();
    // Every control at its place in the layout at the window's dots per inch.
    void placeControls();
    // WM_DPICHANGED: the font and every control at the new scale, the frame
    // where Windows suggests.
    void dpiChanged(UINT dotsPerInch, const RECT& suggested);
    void command(int id, int notification);
    void Button1Click();
    void ComboBox1Select(int item);
    void N1Click();

    MessageBoxReporter& reporter_;
    TForm2& about_;
    HWND window_ = nullptr;
    layout_font::Font font_;
    layout_scale::Scale scale_;
    WindowFieldSet fields_;
    GearboxChooser chooser_;
    HWND lastFocus_ = nullptr;
    bool created_ = false;
};
