// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velirad::field_menu {

// What a field's context menu looks at.
struct State {
    bool writable = true;
    bool hasSelection = false;
    bool undoAvailable = false;
    bool redoAvailable = false;
    bool clipboardHasText = false;
    bool hasText = false;
    bool allSelected = false;
};

enum class Item { Undo, Redo, Cut, Copy, Paste, Delete, SelectAll };

// Whether an item of a field's context menu is enabled: each when it can
// act, as in the platforms' own edit boxes. A program shows the items its
// platform's box shows (the Windows box has no Redo); a text that cannot
// be written shows only Copy and Select All.
constexpr bool enabled(Item item, const State& state)
{
    switch (item) {
    case Item::Undo: return state.writable && state.undoAvailable;
    case Item::Redo: return state.writable && state.redoAvailable;
    case Item::Cut:
    case Item::Delete: return state.writable && state.hasSelection;
    case Item::Copy: return state.hasSelection;
    case Item::Paste: return state.writable && state.clipboardHasText;
    case Item::SelectAll: return state.hasText && !state.allSelected;
    }
    return false;
}

} // namespace velirad::field_menu
