// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_rules/chooser_rules.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// The gearbox chooser over a drop-down COMBOBOX: typing completes to the
// first item that begins with what was typed, the arrows and the wheel (with
// the focus) move by one item, Backspace leaves no item selected, and a pick
// in the open list selects. The selected item is kept here: the control
// changes its own selection without telling (Escape after opening the list),
// and tells of arrow keys before its box shows the item.
class GearboxChooser {
public:
    using Handler = std::function<void(int item)>;

    void attach(HWND combo, Handler onSelect);
    // The control's CBN_SELENDOK: the open list closed on an item. Only a
    // click on another item than the selected one picks it; the control
    // also closes on Return with whatever its list marks.
    void listPicked();
    // The control's CBN_DROPDOWN. The opened list then shows the selected
    // item marked, or none, and the box keeps its text: Wine's control
    // marks the item the box's text begins and puts its name into the box,
    // which leaving the list would then keep or pick.
    void listOpened();
    // The control's CBN_CLOSEUP, however the list closed: the control's own
    // selection (CB_GETCURSEL, which screen readers read) is the chooser's
    // again; it may have kept an item the pointer passed over, or gone back
    // to the one it marked as the list opened.
    void listClosed();

private:
    static LRESULT CALLBACK boxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT boxKeyDown(HWND window, WPARAM key, LPARAM lParam);
    void closeListKeepingTheBox();
    void markSelectedInList();
    void setBoxText(const std::wstring& text);
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The control's own procedure for the box, its edit or its list.
    WNDPROC standardProcedure(HWND window) const;
    bool completeTyped(wchar_t typed);
    void step(int delta);
    void pick(int item);
    // The item's name in the box, wholly selected.
    void showItem(int item);

    HWND combo_ = nullptr;
    HWND edit_ = nullptr;
    HWND list_ = nullptr;
    WNDPROC comboDefault_ = nullptr;
    WNDPROC editDefault_ = nullptr;
    WNDPROC listDefault_ = nullptr;
    // The item under the pointer as a click in the open list ends, while
    // the list handles it; -1 otherwise.
    int clickedItem_ = -1;
    bool writingBox_ = false;
    Handler onSelect_;
    std::vector<std::u16string> items_;
    int selected_ = -1;
    velirad::chooser::WheelSteps wheel_;
    // The box as the list found it when it opened.
    std::wstring textAtOpening_;
    DWORD selectionAtOpening_[2] = {0, 0};
};
