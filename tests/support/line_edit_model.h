// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

namespace velirad {

// What a single-line box holds as the user sees it: its text, the caret and
// the other end of the selection. Editing follows the ordinary rules of a
// line edit: typed or pasted text replaces the selection, Backspace and
// Delete remove the selection or one character, a move without Shift drops
// the selection. Over Qt's strings for the Qt windows' models, over the
// standard library's for the Windows program's.
template <typename String>
struct LineEditModel {
    using Position = decltype(String().size());

    // Whether Left or Right on a selection puts the caret at the selection's
    // edge (most desktops) or moves it from where it is (Windows).
    bool arrowsCollapseToEdge = true;

    String text;
    Position cursor = 0;
    Position anchor = 0;

    Position selectionStart() const { return std::min(cursor, anchor); }
    Position selectionEnd() const { return std::max(cursor, anchor); }
    Position selectionLength() const { return selectionEnd() - selectionStart(); }
    bool hasSelection() const { return cursor != anchor; }

    void setTextAtEnd(const String& newText) { text = newText; cursor = anchor = text.size(); }
    void selectAll() { anchor = 0; cursor = text.size(); }
    void deselect() { anchor = cursor; }
    void select(Position start, Position length) { anchor = start; cursor = start + length; }

    void removeSelection()
    {
        const Position start = selectionStart();
        erase(start, selectionEnd());
        cursor = anchor = start;
    }
    void insert(const String& typed)
    {
        removeSelection();
        text.insert(cursor, typed);
        cursor = anchor = cursor + typed.size();
    }
    void backspace()
    {
        if (hasSelection()) return removeSelection();
        if (cursor == 0) return;
        --cursor;
        erase(cursor, cursor + 1);
        anchor = cursor;
    }
    void del()
    {
        if (hasSelection()) return removeSelection();
        if (cursor < text.size()) erase(cursor, cursor + 1);
        anchor = cursor;
    }
    void moveTo(Position position, bool extend)
    {
        cursor = std::min<Position>(position, text.size());
        if (!extend) anchor = cursor;
    }
    void left(bool extend)
    {
        if (hasSelection() && !extend && arrowsCollapseToEdge) return moveTo(selectionStart(), false);
        moveTo(cursor > 0 ? cursor - 1 : 0, extend);
    }
    void right(bool extend)
    {
        if (hasSelection() && !extend && arrowsCollapseToEdge) return moveTo(selectionEnd(), false);
        moveTo(cursor + 1, extend);
    }

private:
    // Both string types erase a range of iterators alike.
    void erase(Position from, Position to)
    {
        using Offset = typename String::difference_type;
        text.erase(text.begin() + static_cast<Offset>(from), text.begin() + static_cast<Offset>(to));
    }
};

} // namespace velirad
