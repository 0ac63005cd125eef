// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win/chooser/chooser_list.h"
#include "win/field/field_window.h"
#include "win/platform/window_procedure.h"
#include "window_rules/chooser_rules.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The gearbox chooser: a drop-down box with an editable text, a window
// class of the program's own. Its box is a field (field_window), so that it
// edits any length of text as the fields do; beside it the arrow, and under
// it the open list (ChooserList). Typing completes to the first item that
// begins with what was typed, the arrows and the wheel (with the focus)
// step by one item, Backspace leaves no item selected, F4, Alt+Down and
// Alt+Up open and close the list, and a click on another item in it picks
// that item; closing the list in any other way picks nothing and leaves
// the box as it was (window_rules/chooser_rules.h). It answers the combo
// box's messages that tell its state (CB_GETCURSEL, CB_GETDROPPEDSTATE,
// CB_SHOWDROPDOWN, CB_GETCOUNT), its text is its box's, and screen readers
// are told a combo box with its box, its arrow and its list.
class GearboxChooser final : private field_window::Owner, private ChooserList::Events {
public:
    using Handler = std::function<void(int item)>;

    GearboxChooser() : list_(*this, items_) {}
    GearboxChooser(const GearboxChooser&) = delete;
    GearboxChooser& operator=(const GearboxChooser&) = delete;

    // Makes the chooser as a child of `parent` with the control id and the
    // items; null if the system did not make it, its box or its list.
    HWND create(HWND parent, int id, std::vector<std::wstring> items, const std::wstring& spokenName, Handler onSelect);
    // The height of an item of the open list, at the window's scale.
    void setItemHeight(int height) { itemHeight_ = height; }

    // What screen readers read: the name, the box, the selected item, the list.
    const std::wstring& spokenName() const { return spokenName_; }
    HWND window() const { return window_; }
    HWND box() const { return box_; }
    const ChooserList& list() const { return list_; }
    int selected() const { return selected_; }
    bool listOpen() const { return list_.shown(); }
    void openList();
    void closeList();

private:
    template <typename Window>
    friend LRESULT CALLBACK window_procedure::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool createParts();
    std::optional<LRESULT> chooserMessage(UINT message, WPARAM wParam);
    void paint(HDC context);
    RECT arrowRect() const;
    void placeBox();
    void wheelTurned(int delta);

    // The box's messages, before its field handles them.
    std::optional<LRESULT> beforeField(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::optional<LRESULT> boxKeyDown(WPARAM key);
    std::optional<LRESULT> boxCharacter(WPARAM character);
    bool completeTyped(char16_t typed);

    // The open list's mouse.
    void releasedOnItem(int item) override;
    void pressedOutside(POINT screen) override;
    void mouseTaken() override;

    void step(int delta);
    void pick(int item);
    // The item's name in the box, wholly selected.
    void showItem(int item);
    void openOrClose();

    HWND window_ = nullptr;
    HWND box_ = nullptr;
    HFONT font_ = nullptr;
    int itemHeight_ = 13;
    std::vector<std::wstring> items_;
    std::size_t longestItem_ = 0;
    std::wstring spokenName_;
    Handler onSelect_;
    int selected_ = -1;
    velirad::chooser::WheelSteps wheel_;
    ChooserList list_;
};
