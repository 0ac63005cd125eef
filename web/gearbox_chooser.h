// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The keys the page hands to the chooser's box, numbered as page.js sends them.
enum class ChooserKey { Up, Down, AltUp, AltDown, F4, Escape, Return, Tab, BackTab, Backspace, PageUp, PageDown };

// The gearbox chooser over the page's combobox: typing completes to the
// first item that begins with what was typed, in the box or with the list
// open; the arrows move by one item, closed or open; Backspace leaves no
// item selected; a click in the open list picks another item. Closing the
// list picks nothing. The selected item is kept here, the box and the
// list only show it.
class GearboxChooser {
public:
    using Handler = std::function<void()>;

    void attach(std::vector<std::u16string> items, Handler onSelect);
    int selectedItem() const { return selected_; }

    // A character typed into the box, whose text and selection are as
    // given: true when the completion took it, false when it is to be
    // typed as into any box.
    bool typed(std::u16string_view box, std::size_t selectionStart, std::size_t selectionEnd,
               std::u16string_view character);
    // True when the key was taken; false leaves it to the box (a deletion,
    // a move of the focus).
    bool key(ChooserKey key);
    void itemClicked(int item);
    void openerClicked();
    // The focus left the box: the list closes, picking nothing.
    void left();

private:
    void pick(int item);
    void showItem(int item);
    void step(int delta);
    void setListOpen(bool open);
    void closeList();

    std::vector<std::u16string> items_;
    Handler onSelect_;
    int selected_ = -1;
    bool listOpen_ = false;
};
