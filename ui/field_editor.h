// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/text_direction.h"

#include <QString>

#include <vector>

// What a field holds while it is edited: its text, the caret, the selection
// and the undo history, with the editing rules of a desktop line edit.
// Each character typed, removed or deleted is one step of the history;
// undo and redo take back a run of steps of one kind at a time, and a
// caret move or a paste starts a new run. Every operation ends by telling
// the observer what changed, in the order a line edit reports it.
class FieldEditor {
public:
    class Observer {
    public:
        virtual void onTextInserted(qsizetype position, QStringView text) = 0;
        virtual void onTextRemoved(qsizetype position, QStringView text) = 0;
        virtual void onTextReplaced(const QString& before, const QString& after) = 0;
        // The text is another string than before (maybe the same characters).
        virtual void onTextChanged(bool byUser) = 0;
        virtual void onSelectionChanged() = 0;
        virtual void onCursorMoved(qsizetype from, qsizetype to) = 0;

    protected:
        ~Observer() = default;
    };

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
    enum class Step { Separator, Insert, Remove, Delete, RemoveSelection, DeleteSelection, SetSelection };
    struct Command {
        Step step;
        QChar character;
        qsizetype position;
        qsizetype selectionStart;
        qsizetype selectionEnd;
    };

    // The grapheme boundary after or before a position.
    qsizetype characterBoundary(qsizetype position, bool forward) const;
    void addCommand(Step step, qsizetype position, QChar character, qsizetype selectionStart = -1,
                    qsizetype selectionEnd = -1);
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
    qsizetype cursor_ = 0;
    qsizetype selectionStart_ = 0;
    qsizetype selectionEnd_ = 0;
    qsizetype reportedCursor_ = 0;
    bool textDirty_ = false;
    bool selectionDirty_ = false;
    bool separator_ = false;
    std::vector<Command> history_;
    std::size_t undoState_ = 0;
};
