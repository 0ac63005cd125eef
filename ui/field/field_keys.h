// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

// What a key asks of a line edit, decoded from the key alone, whether the
// text may be changed, and the direction the text runs in; the field
// carries it out.
struct EditingCommand {
    enum class Kind {
        NotEditing, // not a key of the field's: the event goes on to the window
        Nothing,    // a key of the field's that changes nothing here (an edit of a read-only text)
        Undo,
        Redo,
        SelectAll,
        Copy,
        Paste,
        PasteSelection, // the desktop's selection, where it has one
        Cut,
        CutToEndOfLine,
        CutLine,
        Home,
        End,
        Character, // a move by one character
        Word,      // a move by one word
        Delete,
        DeleteWordForward,
        DeleteWordBackward,
        Backspace,
        BackspaceWord,
        LeftToRight, // the text's direction set by the direction keys
        RightToLeft,
        Type, // text typed into the field
    };
    Kind kind = Kind::NotEditing;
    // Home, End, Character, Word: the move extends the selection.
    bool mark = false;
    // Character, Word: towards the text's end (right in left-to-right text).
    bool forward = true;
    // Character without mark: where a selection collapses to when the
    // platform's arrows collapse selections: its end for Right, its start
    // for Left, whatever the direction.
    bool collapseToEnd = false;
    QString text; // Type
};

EditingCommand editingCommand(const QKeyEvent& event, bool writable, Qt::LayoutDirection direction);

// Whether the field takes a key before the window's shortcuts can.
bool claimsShortcut(const QKeyEvent& event, bool writable);

// Whether Left or Right on a selection puts the caret at the selection's
// edge (most desktops) or moves it from where it is (the Windows keyboard
// convention).
bool arrowsCollapseSelection();
