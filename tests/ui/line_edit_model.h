// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <algorithm>

// What a single-line box holds as the user sees it: its text, the caret and
// the other end of the selection. Editing follows the ordinary rules of a
// line edit: typed or pasted text replaces the selection, Backspace and
// Delete remove the selection or one character, a move without Shift drops
// the selection.
struct LineEditModel {
    // Whether Left or Right on a selection puts the caret at the selection's
    // edge (most desktops) or moves it from where it is (Windows).
    static inline bool arrowsCollapseToEdge = true;

    QString text;
    qsizetype cursor = 0;
    qsizetype anchor = 0;

    qsizetype selectionStart() const { return std::min(cursor, anchor); }
    qsizetype selectionLength() const { return std::abs(cursor - anchor); }
    bool hasSelection() const { return cursor != anchor; }

    void setTextAtEnd(const QString& newText) { text = newText; cursor = anchor = text.size(); }
    void selectAll() { anchor = 0; cursor = text.size(); }
    void deselect() { anchor = cursor; }
    void select(qsizetype start, qsizetype length) { anchor = start; cursor = start + length; }

    void removeSelection()
    {
        const qsizetype start = selectionStart();
        text.remove(start, selectionLength());
        cursor = anchor = start;
    }
    void insert(const QString& typed)
    {
        removeSelection();
        text.insert(cursor, typed);
        cursor = anchor = cursor + typed.size();
    }
    void backspace()
    {
        if (hasSelection()) return removeSelection();
        if (cursor == 0) return;
        text.remove(--cursor, 1);
        anchor = cursor;
    }
    void del()
    {
        if (hasSelection()) return removeSelection();
        if (cursor < text.size()) text.remove(cursor, 1);
        anchor = cursor;
    }
    void moveTo(qsizetype position, bool extend)
    {
        cursor = std::clamp<qsizetype>(position, 0, text.size());
        if (!extend) anchor = cursor;
    }
    void left(bool extend)
    {
        if (hasSelection() && !extend && arrowsCollapseToEdge) return moveTo(selectionStart(), false);
        moveTo(cursor - 1, extend);
    }
    void right(bool extend)
    {
        if (hasSelection() && !extend && arrowsCollapseToEdge) return moveTo(selectionStart() + selectionLength(), false);
        moveTo(cursor + 1, extend);
    }
};
