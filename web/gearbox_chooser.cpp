// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/gearbox_chooser.h"

#include "web/page_dom.h"
#include "window_rules/chooser_rules.h"

using velirad::chooser::ListAction;

// Turns the page's keys, clicks and typed characters into a selected item, and sends the resulting
// box text and list state back to the page. The chooser rules decide which item is meant, and a
// negative answer means nothing is picked. pick() updates the selection, box and list before it
// calls onSelect_; typed() does the same itself, but calls the handler only for a changed item.
// onSelect_ is called without a check, so attach() must have given a handler first.
void GearboxChooser::attach(std::vector<std::u16string> items, Handler onSelect)
{
    items_ = std::move(items);
    onSelect_ = std::move(onSelect);
}

bool GearboxChooser::typed(std::u16string_view box, std::size_t selectionStart, std::size_t selectionEnd,
                           std::u16string_view character)
{
    // These views point into items_, so they hold only while items_ stays as it is.
    const std::vector<std::u16string_view> items(items_.begin(), items_.end());
    const auto completion = velirad::chooser::complete(box, selectionEnd > selectionStart, selectionStart,
                                                       character, items);
    if (!completion) return false;
    // Compared before selected_ is overwritten. If item 2 is selected and the next letter still
    // completes to item 2, the box is redrawn but the handler does not run again.
    const bool changed = completion->item != selected_;
    selected_ = completion->item;
    velirad_page_show_box(completion->text.data(), completion->text.size(), completion->selectionStart,
                          completion->selectionStart + completion->selectionLength);
    // The list is already open; this only moves its mark to the new item.
    if (listOpen_) setListOpen(true);
    if (changed) onSelect_();
    return true;
}

bool GearboxChooser::key(ChooserKey key)
{
    const int count = static_cast<int>(items_.size());
    switch (key) {
    case ChooserKey::Up:
    case ChooserKey::Down: {
        const int delta = key == ChooserKey::Up ? -1 : 1;
        if (!listOpen_) {
            step(delta);
            return true;
        }
        const int item = velirad::chooser::pickInOpenList(ListAction::Arrow, delta, selected_, count);
        if (item >= 0) pick(item);
        return true;
    }
    case ChooserKey::AltUp:
    case ChooserKey::AltDown:
    case ChooserKey::F4:
        if (listOpen_) closeList();
        else setListOpen(true);
        return true;
    case ChooserKey::Escape:
    case ChooserKey::Return:
        if (listOpen_) closeList();
        return true; // no item's name holds a line break: nothing completes, nothing is typed
    case ChooserKey::Tab:
    case ChooserKey::BackTab:
        if (listOpen_) closeList();
        return false; // the focus moves on
    case ChooserKey::Backspace:
        // The handler is not called, so dropping the selection loads nothing.
        selected_ = velirad::chooser::selectedAfterBackspace;
        if (listOpen_) setListOpen(true);
        return false; // the box deletes
    case ChooserKey::PageUp:
    case ChooserKey::PageDown:
        return true; // the chooser moves by one item only
    }
    return false;
}

void GearboxChooser::itemClicked(int item)
{
    // Asked while selected_ is untouched. The list is closed before pick() runs, because pick()
    // shows the list again whenever listOpen_ is still true.
    const int picked = velirad::chooser::pickInOpenList(ListAction::ClickOnItem, item, selected_,
                                                        static_cast<int>(items_.size()));
    closeList();
    // A click in range that picks nothing still puts the item's name back in the box, without
    // running the handler.
    if (picked >= 0) pick(picked);
    else if (item >= 0 && item < static_cast<int>(items_.size())) showItem(item);
}

void GearboxChooser::openerClicked()
{
    if (listOpen_) closeList();
    else setListOpen(true);
}

void GearboxChooser::left()
{
    if (listOpen_) closeList();
}

void GearboxChooser::closeList()
{
    // However the list closes, it picks nothing (the rule says -1).
    const int item = velirad::chooser::pickInOpenList(ListAction::Close, 0, selected_, static_cast<int>(items_.size()));
    // Closed first, so that a pick after it would not open the list again.
    setListOpen(false);
    if (item >= 0) pick(item);
}

void GearboxChooser::setListOpen(bool open)
{
    listOpen_ = open;
    velirad_page_show_list(open, selected_);
}

void GearboxChooser::step(int delta)
{
    const int item = velirad::chooser::stepTarget(selected_, delta, static_cast<int>(items_.size()));
    if (item >= 0) pick(item);
}

void GearboxChooser::pick(int item)
{
    selected_ = item;
    showItem(item);
    if (listOpen_) setListOpen(true);
    onSelect_();
}

void GearboxChooser::showItem(int item)
{
    // The index is not checked here: callers pass only items within items_.
    const std::u16string& name = items_[static_cast<std::size_t>(item)];
    velirad_page_show_box(name.data(), name.size(), 0, name.size());
}
