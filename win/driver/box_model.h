// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string>

// What a single-line box holds as the user sees it, by the ordinary rules
// of the platform's EDIT: typed text replaces the selection, Backspace and
// Delete remove the selection or one character, and an arrow without Shift
// moves the caret one character from where it is, dropping the selection.
struct BoxModel {
    std::wstring text;
    std::size_t cursor = 0;
    std::size_t anchor = 0;

    std::size_t selectionStart() const { return std::min(cursor, anchor); }
    std::size_t selectionEnd() const { return std::max(cursor, anchor); }
    bool hasSelection() const { return cursor != anchor; }

    void selectAll() { anchor = 0; cursor = text.size(); }
    void select(std::size_t start, std::size_t length) { anchor = start; cursor = start + length; }
    void removeSelection()
    {
        const std::size_t start = selectionStart();
        text.erase(start, selectionEnd() - start);
        cursor = anchor = start;
    }
    void insert(const std::wstring& typed)
    {
        removeSelection();
        text.insert(cursor, typed);
        cursor = anchor = cursor + typed.size();
    }
    void backspace()
    {
        if (hasSelection()) return removeSelection();
        if (cursor == 0) return;
        text.erase(--cursor, 1);
        anchor = cursor;
    }
    void del()
    {
        if (hasSelection()) return removeSelection();
        if (cursor < text.size()) text.erase(cursor, 1);
        anchor = cursor;
    }
    void moveTo(std::size_t position, bool extend)
    {
        cursor = std::min(position, text.size());
        if (!extend) anchor = cursor;
    }
};
