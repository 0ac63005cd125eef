// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The main window's fields: a window class of the program's own that edits
// one line as the platform's edit box does and answers the edit box's
// messages (WM_SETTEXT, WM_GETTEXT, EM_GETSEL, EM_SETSEL, EM_REPLACESEL,
// WM_CUT, WM_COPY, WM_PASTE, WM_UNDO; EN_CHANGE to the parent, also for a
// write of the same text; screen readers are told an editable text with
// its name and value). It draws only the characters it shows, so a keystroke costs the
// same in a long text as in a short one.
namespace field_window {

inline constexpr const wchar_t* className = L"VeliradField";

void registerClass(HINSTANCE instance);
// Asked of a field as its EN_CHANGE arrives: TRUE if the edit left the
// text with the characters it had, so that the parent need not read the
// whole text to learn it.
inline constexpr UINT keptCharactersMessage = WM_USER + 100;
bool lastEditKeptTheCharacters(HWND field);
// The name a screen reader speaks the field by.
void setSpokenName(HWND field, std::wstring name);

// A control that has a field as its box (the gearbox chooser) sees every
// message of the field before the field does; an answer takes the message,
// nothing leaves it to the field. The owner outlives the field.
class Owner {
public:
    virtual std::optional<LRESULT> beforeField(UINT message, WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~Owner() = default;
};
void setOwner(HWND field, Owner* owner);

// What UI Automation reads of a field, the field's own thread answering:
// its text, name, selection and the characters it shows.
struct View {
    std::u16string text;
    std::wstring name;
    std::size_t anchor = 0;
    std::size_t caret = 0;
    std::size_t firstShown = 0;
    std::size_t shownEnd = 0; // just past the last character that shows, even in part
    int lineHeight = 0;
};
inline constexpr UINT viewMessage = WM_USER + 101;
bool view(HWND field, View& view);
// The left edge of the position, in the field's client coordinates, if
// the position shows (the text's end included); -1 otherwise.
inline constexpr UINT positionLeftMessage = WM_USER + 102;
int positionLeft(HWND field, std::size_t position);

} // namespace field_window
