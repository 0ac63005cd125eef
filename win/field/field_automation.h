// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <uiautomationcore.h>

#include <string>

// What UI Automation's clients (Narrator, NVDA) are told of a field: an
// Edit control named by its caption, with the Value pattern (its text,
// writable, a write being a typed edit) and the Text pattern (the whole
// text, the selection and caret, ranges moved by character, word and line
// where the caret stops, and where the characters that show are drawn),
// and the events those clients listen for. The provider reads the window
// each time it is asked, so a client that keeps it after the window has
// gone is told so. UIAutomationCore.dll is loaded from the system folder
// at the first request; where it cannot be, the field answers MSAA alone.
namespace field_automation {

// The answer to WM_GETOBJECT with UiaRootObjectId; 0 where UI Automation
// cannot be loaded.
LRESULT answer(HWND field, WPARAM wParam, LPARAM lParam);
// The provider UI Automation's core is handed for the field, with a
// reference the caller releases; null where UI Automation cannot be loaded.
IRawElementProviderSimple* provider(HWND field);

// What the field raises, while any client listens: its text changed (to
// text), its selection or caret moved, it took the focus.
void textChanged(HWND field, const std::u16string& text);
void selectionChanged(HWND field);
void focused(HWND field);
// The window is being destroyed.
void windowGone(HWND field);

} // namespace field_automation
