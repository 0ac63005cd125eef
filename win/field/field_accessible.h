// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

// What screen readers are told of a field: an editable text with the name
// it is spoken by and its text as its value. The object reads the window
// each time it is asked, so a reader that keeps it after the window has
// gone is told so, and nothing dangles.
namespace field_accessible {

// The answer to WM_GETOBJECT for the field's client area; 0 where the
// platform's accessibility library cannot be loaded. The library is loaded
// at the first request, not at start-up.
LRESULT answer(HWND field, const std::wstring& name, WPARAM wParam);

} // namespace field_accessible
