// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/field/changed_span.h"
#include "ui/field/text_direction.h"

#include <QString>

#include <deque>

// What a field holds while it is edited: its text, the caret, the selection
// and the undo history, with the editing rules of a desktop line edit.
// Each character typed, removed or deleted is one step of the history, as
// in a line edit, but steps of one kind that follow on from each other are
// kept as one run holding their characters once; undo and redo take back a
// run of steps of one kind at a time, and a caret move or a paste starts a
// new run. The history is bounded: the steps older than what one undo
// takes back hold at most historyLimit characters, each step counting one
// more than it holds, and the oldest are dropped first, so that pasting
// and clearing a long text again and again keeps one copy of it, not all
// of them. Every operation ends by telling the observer what changed, in
// the order a line edit reports it; undo and redo also tell each stretch
// of text they remove and insert, which Qt 6.4's line edit does not, so
// that a screen reader that keeps the text (braille) is left with the
// right one.
class FieldEditor {
public:
    class Observer {
    public:
        virtual void onTextInserted(qsizetype position, QStringView text) = 0;
        virtual void onTextRemoved(qsizetype position, QStringView text) = 0;
        virtual void onTextReplaced(const QString& before, const QString& after) = 0;
        // The text is another string than before; sameCharacters when it
        // came out with the characters it had (a selection typed over with
        // itself, say).
        virtual void onTextChanged(bool byUser, bool sameCharacters) = 0;
        virtual void onSelectionChanged() = 0;
        virtual void onCursorMoved(qsizetype from, qsizetype to) = 0;

    protected:
        ~Observer() = default;
    };

    static constexpr qsizetype historyLimit = 100'000;

    explicit FieldEditor(Observer& observer) : observer_(observer) {}

    const QString& text() const { return text_; }
    // Changes whenever the text does, so that views can keep what they
    // built from it.
    quint64 revision() const { return revision_; }
    qsizetype cursor() const { return cursor_; }
    qsizetype selectionStart() const { return selectionStart_; }
    qsizetype selectionEnd() const { return selectionEnd_; }
    bool hasSelection() const { return selectionStart_ < selectionEnd_; }
    bool allSelected() const { return selectionStart_ == 0 && selectionEnd_ == text_.size(); }
    QString selectedText() const;
    qsizetype anchor() const;
    bool isUndoAvailable() const { return undoState_ > 0; }
    bool isRedoAvailable() const { return undoState_ < history_.size(); }
    // Whether the text's first strong character is right to left.
    bool isRightToLeft() const { return direction_.isRightToLeft(text_); }

    // The program's own write: no history, the caret at the end.
    void setText(const QString& text);
    void insert(const QString& text);
    void paste(const QString& clip);
    void backspace();
    void del();
    void deleteSelection();
    void undo();
    void redo();

    void moveCursor(qsizetype position, bool mark);
    void setSelection(qsizetype start, qsizetype length);
    void selectAll();
    void deselect();
    void home(bool mark) { moveCursor(0, mark); }
    void end(bool mark) { moveCursor(text_.size(), mark); }
    void cursorForward(bool mark, int steps);
    void cursorWordForward(bool mark) { moveCursor(nextWordPosition(cursor_), mark); }
    void cursorWordBackward(bool mark) { moveCursor(previousWordPosition(cursor_), mark); }
    void selectWordAt(qsizetype position);

    // An input method's commit, replacing text around the caret, and its
    // selection, if it gives one (start and length; length 0: none).
    struct Composition {
        QString commit;
        qsizetype replacementStart = 0;
        qsizetype replacementLength = 0;
        bool hasSelection = false;
        qsizetype selectionStart = 0;
        qsizetype selectionLength = 0;
        bool preeditChanged = false;
    };
    void compose(const Composition& composition);

    qsizetype nextCharacterPosition(qsizetype position) const { return characterBoundary(position, true); }
    qsizetype previousCharacterPosition(qsizetype position) const { return characterBoundary(position, false); }
    qsizetype nextWordPosition(qsizetype position) const;
    qsizetype previousWordPosition(qsizetype position) const;

private:
    // Undo and redo stop where the kind of step changes, as ordered here.
    enum class Step { Separator, Insert, Remove, Delete, RemoveSelection, DeleteSelection, SetSelection };
    // A mark (Separator, SetSelection: the caret and selection to go back
    // to) or a run of character steps, its characters in text order:
    // Insert types them one after another from position on; Delete takes
    // them away at position one by one; the others take them away from
    // the back, position being where the first of them stood.
    struct Command {
        Step step;
        qsizetype position;
        QString characters;
        qsizetype selectionStart = -1;
        qsizetype selectionEnd = -1;
    };

    // Whether an undo that took back `done` stops before `next`, the step
    // in front of it.
    static bool undoStopsBefore(Step done, Step next);
    static qsizetype cost(const Command& command) { return command.characters.size() + 1; }
    // Where the steps that the next undo takes back start.
    std::size_t newestUndoStart() const;
    // Drops the oldest steps while those before the newest undo cost more than historyLimit.
    void dropOldSteps();

    // The grapheme boundary after or before a position.
    qsizetype characterBoundary(qsizetype position, bool forward) const;
    // Drops what could be redone and puts down the separator a caret move
    // asked for, with the caret at separatorCursor.
    void startCommand(qsizetype separatorCursor);
    void addSelectionMark();
    void addCharacters(Step step, qsizetype position, const QString& characters);
    // Every change of the text goes through these two.
    void insertText(qsizetype position, const QString& characters);
    void removeText(qsizetype position, const QString& characters);
    void separate() { separator_ = true; }
    void internalInsert(const QString& text);
    void internalDelete(bool backspace);
    void removeSelectedText();
    void internalDeselect();
    void internalUndo();
    void internalRedo();
    // The text changed from this position on.
    void textModified(qsizetype from)
    {
        textDirty_ = true;
        ++revision_;
        direction_.changedFrom(from);
    }
    void finishChange(bool byUser = true);
    void reportCursor();

    Observer& observer_;
    QString text_;
    quint64 revision_ = 0;
    mutable TextDirection direction_;
    ChangedSpan changedSpan_;
    qsizetype cursor_ = 0;
    qsizetype selectionStart_ = 0;
    qsizetype selectionEnd_ = 0;
    qsizetype reportedCursor_ = 0;
    bool textDirty_ = false;
    bool selectionDirty_ = false;
    bool separator_ = false;
    std::deque<Command> history_;
    std::size_t undoState_ = 0;
    // The cost of every step in the history.
    qsizetype historyCost_ = 0;
};
