// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// The main window's fields: a window class of the program's own that edits
// one line as the platform's edit box does and answers the edit box's
// messages (WM_SETTEXT, WM_GETTEXT, EM_GETSEL, EM_SETSEL, EM_REPLACESEL,
// WM_CUT, WM_COPY, WM_PASTE, WM_UNDO; EN_CHANGE to the parent, also for a
// write of the same text; screen readers get the edit box's accessible
// object). It draws only the characters it shows, so a keystroke costs the
// same in a long text as in a short one.
namespace field_window {

inline constexpr const wchar_t* className = L"VeliradField";

void registerClass(HINSTANCE instance);

} // namespace field_window
