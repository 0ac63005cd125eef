// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows_driver/chooser_accessible_check.h"

#include "calc/handlers/gearbox_presets.h"
#include "tests/windows_driver/program_window.h"
#include "win/control_ids.h"
#include "win/platform/wide_text.h"
#include "window_rules/window_layout.h"

#include <windows.h>
#include <oleacc.h>

namespace ids = controls;

namespace {

// Wraps an MSAA child id as the VT_I4 variant the IAccessible getters take. CHILDID_SELF, which is
// 0, asks about the object itself; its simple children count from 1.
VARIANT child(long id)
{
    VARIANT variant{};
    variant.vt = VT_I4;
    variant.lVal = id;
    return variant;
}

// Reads a string property through a pointer to the getter, so one helper serves both name and
// value. A failed read and a null answer both come back as an empty string. The BSTR belongs to
// the caller and is freed here; SysFreeString accepts null.
std::wstring text(IAccessible& object, HRESULT (STDMETHODCALLTYPE IAccessible::*read)(VARIANT, BSTR*), long id)
{
    BSTR answer = nullptr;
    std::wstring result;
    if (SUCCEEDED((object.*read)(child(id), &answer)) && answer) result = answer;
    SysFreeString(answer);
    return result;
}

// Roles and states arrive as VT_I4. A failed read or an answer of another type gives -1, which
// equals none of the role constants compared below.
long number(IAccessible& object, HRESULT (STDMETHODCALLTYPE IAccessible::*read)(VARIANT, VARIANT*), long id)
{
    VARIANT answer{};
    if (FAILED((object.*read)(child(id), &answer)) || answer.vt != VT_I4) return -1;
    return answer.lVal;
}

// The client object of a window of the program's, released by its holder.
struct Object {
    // Null when the window gave no object; callers test this before using it.
    IAccessible* accessible = nullptr;
    explicit Object(HWND window)
    {
        if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&accessible))))
            accessible = nullptr;
    }
    ~Object()
    {
        if (accessible) accessible->Release();
    }
    // A copy would release the same reference a second time.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
};

// Needs the list open. Returns the first mismatch as text, or an empty string when the items agree
// with the presets and with the combo box's own selection.
std::string listDifference(const ProgramWindow& program, HWND list)
{
    Object object(list);
    if (!object.accessible) return "the open list gives no accessible object";
    IAccessible& shown = *object.accessible;
    if (number(shown, &IAccessible::get_accRole, CHILDID_SELF) != ROLE_SYSTEM_LIST) return "the list's role is not a list";
    long count = 0;
    shown.get_accChildCount(&count);
    // Also keeps the index into gearboxPresets below within its bounds.
    if (count != static_cast<long>(velirad::gearboxPresets.size())) return "the list has " + std::to_string(count) + " items";
    DWORD_PTR selected = 0;
    SendMessageTimeoutW(program.control(ids::comboBox1), CB_GETCURSEL, 0, 0, SMTO_NORMAL, 5000, &selected);
    for (long item = 1; item <= count; ++item) {
        const std::wstring name = text(shown, &IAccessible::get_accName, item);
        if (name != wide_text::toWide(velirad::gearboxPresets[static_cast<std::size_t>(item - 1)].name))
            return "item " + std::to_string(item) + " is named \"" + wide_text::toUtf8(name) + "\"";
        if (number(shown, &IAccessible::get_accRole, item) != ROLE_SYSTEM_LISTITEM) return "an item's role is not a list item";
        const bool isSelected = (number(shown, &IAccessible::get_accState, item) & STATE_SYSTEM_SELECTED) != 0;
        // Accessible items count from 1, CB_GETCURSEL from 0: an answer of 2 means item 3 alone
        // must be selected. With CB_ERR, -1, no item may be.
        if (isSelected != (static_cast<LRESULT>(selected) == item - 1))
            return "item " + std::to_string(item) + (isSelected ? " is selected" : " is not selected");
    }
    return {};
}

} // namespace

// Expects the chooser closed at the start, since the default action toggles the list. The closed
// state is checked first, then the open one, and the first difference found is returned.
std::string chooserAccessibleDifference(const ProgramWindow& program)
{
    HWND combo = program.control(ids::comboBox1);
    Object object(combo);
    if (!object.accessible) return "the chooser gives no accessible object";
    IAccessible& chooser = *object.accessible;
    if (number(chooser, &IAccessible::get_accRole, CHILDID_SELF) != ROLE_SYSTEM_COMBOBOX) return "the chooser is not a combo box";
    const std::wstring name = text(chooser, &IAccessible::get_accName, CHILDID_SELF);
    if (name != wide_text::toWide(velirad::layout::spokenName("ComboBox1"))) return "the chooser is named \"" + wide_text::toUtf8(name) + "\"";
    if (text(chooser, &IAccessible::get_accValue, CHILDID_SELF) != program.text(ids::comboBox1))
        return "the chooser's value is not its box's text";
    long count = 0;
    chooser.get_accChildCount(&count);
    if (count != 3) return "the chooser has " + std::to_string(count) + " children, not its box, arrow and list";
    // In child id order: id 1 is compared with roles[0], the box.
    const long roles[] = {ROLE_SYSTEM_TEXT, ROLE_SYSTEM_PUSHBUTTON, ROLE_SYSTEM_LIST};
    for (long id = 1; id <= 3; ++id)
        if (number(chooser, &IAccessible::get_accRole, id) != roles[id - 1]) return "child " + std::to_string(id) + "'s role";
    // The state is a mask of flags, so the bit is tested rather than the whole value.
    if (!(number(chooser, &IAccessible::get_accState, CHILDID_SELF) & STATE_SYSTEM_COLLAPSED)) return "not collapsed";
    if (FAILED(chooser.accDoDefaultAction(child(CHILDID_SELF)))) return "the default action failed";
    program.settle();
    HWND list = program.shownWindow(ids::chooserListClass);
    if (!list) return "the default action did not open the list";
    if (!(number(chooser, &IAccessible::get_accState, CHILDID_SELF) & STATE_SYSTEM_EXPANDED)) return "open, not expanded";
    // Held back rather than returned at once, so that the second default action closes the list
    // before a difference in it is reported.
    const std::string listFailure = listDifference(program, list);
    chooser.accDoDefaultAction(child(CHILDID_SELF));
    program.settle();
    if (!listFailure.empty()) return listFailure;
    if (program.shownWindow(ids::chooserListClass)) return "the default action again did not close the list";
    return {};
}
