// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velirad {

// The editing state of a single-line box, without a window: its UTF-16
// text, the caret and the selection's other end, and one step of undo, as
// the platform's edit box keeps them. Positions never fall inside a
// surrogate pair. Every edit replaces a span: the text grows or shrinks
// only there, so typing into a long text costs the span, not the text.
class LineEditor {
public:
    enum class Motion { Left, Right, WordLeft, WordRight, Home, End };

    const std::u16string& text() const { return text_; }
    std::size_t caret() const { return caret_; }
    std::size_t anchor() const { return anchor_; }
    std::size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    std::size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool hasSelection() const { return caret_ != anchor_; }
    std::u16string_view selectedText() const;

    // The program's write: the caret at the start, nothing to undo.
    void setText(std::u16string_view text);
    // The selection's ends as given, each kept inside the text; a negative
    // start drops the selection where the caret is.
    void select(long long anchor, long long caret);
    void selectAll() { select(0, static_cast<long long>(text_.size())); }
    // The run of spaces, or of other characters, around a position.
    void selectWordAt(std::size_t position);
    void move(Motion motion, bool extend);

    // Edits; each replaces the selection or a character next to the caret
    // and is one step to undo, typing and deleting in a row growing it.
    // Inserted text ends before its first line break: the box has one line.
    // Each says whether it edited anything, even to the same text.
    bool insert(std::u16string_view typed);
    bool backspace();
    bool deleteForward();
    bool deleteSelection() { return insert({}); }
    // The selection, or else the text from the caret to where Ctrl+Left
    // (Ctrl+Right) would take it; a step of undo of its own.
    bool deleteWordBackward();
    bool deleteWordForward();
    // Takes the last step back, its text selected (a selection the step
    // replaced comes back as it was made, caret at the same end); a second
    // undo redoes it.
    bool canUndo() const { return undo_.valid; }
    bool undo();

    // Whether the last edit, or write, left the text with the characters it
    // had (a selection typed over with itself, a write of the same text):
    // each edit replaces one span, so comparing that span tells it.
    bool lastEditKeptTheCharacters() const { return keptCharacters_; }

    // Where Ctrl+Left and Ctrl+Right take a caret at the position in the
    // text: the start of the word before it, and of the word after it.
    static std::size_t wordLeftOf(std::u16string_view text, std::size_t position);
    static std::size_t wordRightOf(std::u16string_view text, std::size_t position);

private:
    enum class Run { None, Typing, Backspacing, Deleting };
    struct UndoStep {
        bool valid = false;
        std::size_t position = 0;
        std::u16string removed;   // what the step took away
        std::size_t inserted = 0; // how many characters it put at position
        Run run = Run::None;
        bool backward = false;    // the selection it replaced had its caret at the start
    };

    bool replace(std::size_t from, std::size_t to, std::u16string_view with, Run run);
    std::size_t stepBack(std::size_t position) const;
    std::size_t stepForward(std::size_t position) const;
    std::size_t wordLeft(std::size_t position) const;
    std::size_t wordRight(std::size_t position) const;

    std::u16string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    UndoStep undo_;
    bool keptCharacters_ = true;
};

} // namespace velirad
