// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field_editor.h"

#include "ui/text_boundaries.h"

#include <algorithm>
#include <limits>

namespace {

// Punctuation that a word move stops at, as well as at spaces.
bool isWordSeparator(QChar c)
{
    // Underscore is not listed, so foo_bar is passed in one move, while foo-bar takes three: to 3,
    // to 4 and to 7.
    switch (c.unicode()) {
    case '.': case ',': case '?': case '!': case '@': case '#': case '$': case ':': case ';': case '-':
    case '<': case '>': case '[': case ']': case '(': case ')': case '{': case '}': case '=': case '/':
    case '+': case '%': case '&': case '^': case '*': case '\'': case '"': case '`': case '~': case '|':
    case '\\':
        return true;
    default:
        return false;
    }
}

// Text changes collected while undo or redo walks the history one
// character at a time, applied as one insertion or removal of a run.
class BatchedEdit {
public:
    // changedFrom gets where the text changed first, once all is applied.
    BatchedEdit(QString& text, qsizetype& changedFrom) : text_(text), changedFrom_(changedFrom) {}
    // The last run is still pending when the walk ends. Undo and redo therefore close the scope of
    // this object before they read changedFrom; it gets the largest qsizetype if nothing was
    // inserted or removed.
    ~BatchedEdit()
    {
        flush();
        changedFrom_ = lowest_;
    }

    // A pending run holds insertions or removals, not both. A change of kind flushes first,
    // because each position counts in the text with the earlier steps applied.
    void insert(qsizetype position, QChar c)
    {
        if (!inserted_.isEmpty() && position == position_ + inserted_.size()) {
            inserted_ += c;
        } else if (!inserted_.isEmpty() && position == position_) {
            // Undoing forward deletes inserts at one position again and again, the last character
            // first: for abc deleted at 3 the run grows from c to bc to abc.
            inserted_.prepend(c);
        } else {
            flush();
            position_ = position;
            inserted_ = QString(c);
        }
    }
    void remove(qsizetype position)
    {
        // Repeated removal at one position takes the characters that move up to it, as when
        // forward deletes are redone.
        if (removed_ > 0 && position == position_) {
            ++removed_;
        } else if (removed_ > 0 && position == position_ - 1) {
            // Undoing typed text removes backwards: positions 2, 1 and 0 become one removal of
            // three characters at 0.
            position_ = position;
            ++removed_;
        } else {
            flush();
            position_ = position;
            removed_ = 1;
        }
    }
    void flush()
    {
        if (!inserted_.isEmpty() || removed_ > 0) lowest_ = std::min(lowest_, position_);
        if (!inserted_.isEmpty()) text_.insert(position_, inserted_);
        if (removed_ > 0) text_.remove(position_, removed_);
        inserted_.clear();
        removed_ = 0;
    }

private:
    QString& text_;
    qsizetype& changedFrom_;
    qsizetype position_ = 0;
    QString inserted_;
    qsizetype removed_ = 0;
    qsizetype lowest_ = std::numeric_limits<qsizetype>::max();
};

} // namespace

QString FieldEditor::selectedText() const
{
    return hasSelection() ? text_.mid(selectionStart_, selectionEnd_ - selectionStart_) : QString();
}

qsizetype FieldEditor::anchor() const
{
    if (!hasSelection()) return cursor_;
    // A caret that is not at the selection's start is treated as being at its end, even when it is
    // inside.
    return cursor_ == selectionStart_ ? selectionEnd_ : selectionStart_;
}

void FieldEditor::setText(const QString& text)
{
    internalDeselect();
    // QString shares its data, so this copies no characters; the old text is needed for the
    // comparison and the notices below.
    const QString before = text_;
    text_ = text;
    history_.clear();
    undoState_ = 0;
    separator_ = false;
    cursor_ = text_.size();
    const bool changed = before != text_;
    if (changed) textModified(0);
    // Reported as not made by the user. Here the general change notice comes before the one that
    // says what was inserted, removed or replaced; the editing methods tell it the other way
    // round.
    finishChange(false);
    if (!changed) return;
    if (before.isEmpty()) observer_.onTextInserted(0, text_);
    else if (text_.isEmpty()) observer_.onTextRemoved(0, before);
    else observer_.onTextReplaced(before, text_);
}

void FieldEditor::insert(const QString& text)
{
    removeSelectedText();
    internalInsert(text);
    finishChange();
}

void FieldEditor::paste(const QString& clip)
{
    // An empty clip still goes on when there is a selection, and then simply deletes it.
    if (clip.isEmpty() && !hasSelection()) return;
    // Separated on both sides, so that undo does not join the pasted text with what is typed
    // before or after it.
    separate();
    insert(clip);
    separate();
}

void FieldEditor::backspace()
{
    if (hasSelection()) {
        removeSelectedText();
    } else if (cursor_ > 0) {
        // The caret steps back first, because internalDelete removes the character at the caret.
        // With a surrogate pair at 3 and 4 and the caret at 5, the low half goes at 4, then the
        // high half at 3, so no lone half is left.
        --cursor_;
        if (cursor_ > 0 && text_.at(cursor_).isLowSurrogate() && text_.at(cursor_ - 1).isHighSurrogate()) {
            internalDelete(true);
            --cursor_;
        }
        internalDelete(true);
    }
    finishChange();
}

void FieldEditor::del()
{
    if (hasSelection()) {
        removeSelectedText();
    } else {
        // The count is fixed before the first deletion, and each deletion brings the next code
        // unit to the caret. A character of three units is recorded as three Delete steps, which
        // undo takes back together.
        for (qsizetype n = nextCharacterPosition(cursor_) - cursor_; n > 0; --n) internalDelete(false);
    }
    finishChange();
}

void FieldEditor::deleteSelection()
{
    if (!hasSelection()) return;
    removeSelectedText();
    // What is typed next becomes an undo step apart from this deletion.
    separate();
    finishChange();
}

void FieldEditor::undo()
{
    internalUndo();
    finishChange();
}

void FieldEditor::redo()
{
    internalRedo();
    finishChange();
}

void FieldEditor::moveCursor(qsizetype position, bool mark)
{
    // Text typed before and after a caret move is undone separately. The position is not clamped
    // here, so callers must pass one within the text.
    if (position != cursor_) separate();
    if (mark) {
        // Has to be read before the caret and selection change. With 2 to 5 selected and the caret
        // at 5, a marked move to 1 keeps 2 as the anchor and selects 1 to 2.
        const qsizetype from = anchor();
        selectionStart_ = std::min(from, position);
        selectionEnd_ = std::max(from, position);
    } else {
        internalDeselect();
    }
    cursor_ = position;
    if (mark || selectionDirty_) {
        // Cleared because the notice is given here; otherwise the next finishChange would give it
        // again.
        selectionDirty_ = false;
        observer_.onSelectionChanged();
    }
    reportCursor();
}

void FieldEditor::setSelection(qsizetype start, qsizetype length)
{
    // A start outside the text is ignored, while a length that runs past either end is cut to fit.
    if (start < 0 || start > text_.size()) return;
    if (length > 0) {
        if (start == selectionStart_ && start + length == selectionEnd_ && cursor_ == selectionEnd_) return;
        selectionStart_ = start;
        selectionEnd_ = std::min(start + length, text_.size());
        cursor_ = selectionEnd_;
    } else if (length < 0) {
        // A negative length selects backwards: start 5 and length -3 select 2 to 5 with the caret
        // at 2.
        if (start == selectionEnd_ && start + length == selectionStart_ && cursor_ == selectionStart_) return;
        selectionStart_ = std::max<qsizetype>(start + length, 0);
        selectionEnd_ = start;
        cursor_ = selectionStart_;
    } else if (hasSelection()) {
        selectionStart_ = selectionEnd_ = 0;
        cursor_ = start;
    } else {
        cursor_ = start;
        reportCursor();
        return;
    }
    observer_.onSelectionChanged();
    reportCursor();
}

// Selecting all always tells of a new selection, even of the same one.
void FieldEditor::selectAll()
{
    // With the selection emptied and the caret at 0, the anchor is 0, so the marked move covers
    // the whole text.
    selectionStart_ = selectionEnd_ = cursor_ = 0;
    moveCursor(text_.size(), true);
}

void FieldEditor::deselect()
{
    internalDeselect();
    finishChange();
}

void FieldEditor::cursorForward(bool mark, int steps)
{
    // The steps are worked out on a local position and applied in one move, so observers hear of a
    // single caret move.
    qsizetype position = cursor_;
    for (; steps > 0; --steps) position = nextCharacterPosition(position);
    for (; steps < 0; ++steps) position = previousCharacterPosition(position);
    moveCursor(position, mark);
}

void FieldEditor::selectWordAt(qsizetype position)
{
    // One past the position, so that the first character of a word counts as part of it. In hello
    // world, position 6 gives 7, and the search back stops at 6; from 6 itself it would go on to
    // 0.
    const qsizetype next = std::min(position + 1, text_.size());
    const qsizetype start = previousWordPosition(next);
    moveCursor(start, false);
    // The word move also passes the spaces after the word, so they are taken off again: in hello
    // world, position 2 gives start 0 and end 6, cut back to 5.
    qsizetype end = nextWordPosition(start);
    while (end > position && text_.at(end - 1).isSpace()) --end;
    moveCursor(end, true);
}

void FieldEditor::compose(const Composition& composition)
{
    const bool gettingInput = !composition.commit.isEmpty() || composition.preeditChanged
        || composition.replacementLength > 0;
    bool cursorChanged = false;
    bool selectionChange = false;
    // An event that only moves the caret or selection must not delete the selected text.
    if (gettingInput) removeSelectedText();

    // Where the caret belongs if nothing is committed: moved back by the replaced characters that
    // lay before it. With the caret at 10, a replacement start of -3 and a length of 2, characters
    // 7 and 8 go and the caret returns to 8.
    qsizetype after = cursor_;
    if (composition.replacementStart <= 0)
        after += composition.commit.size()
            - std::min(-composition.replacementStart, composition.replacementLength);
    cursor_ = std::clamp<qsizetype>(cursor_ + composition.replacementStart, 0, text_.size());
    // The replaced range is made the selection for a moment, so that removeSelectedText deletes it
    // and records it for undo.
    if (composition.replacementLength > 0) {
        selectionStart_ = cursor_;
        selectionEnd_ = cursor_ + composition.replacementLength;
        removeSelectedText();
    }
    if (!composition.commit.isEmpty()) {
        internalInsert(composition.commit);
        cursorChanged = true;
    } else {
        cursor_ = std::clamp<qsizetype>(after, 0, text_.size());
    }
    if (composition.hasSelection) {
        const qsizetype start = composition.selectionStart;
        // The caret goes to the far end of the range. Start 5 with length -2 puts it at 3, and the
        // swap below orders the selection as 3 to 5.
        cursor_ = std::clamp<qsizetype>(start + composition.selectionLength, 0, text_.size());
        if (composition.selectionLength != 0) {
            selectionStart_ = std::clamp<qsizetype>(start, 0, text_.size());
            selectionEnd_ = cursor_;
            if (selectionEnd_ < selectionStart_) std::swap(selectionStart_, selectionEnd_);
            selectionChange = true;
        } else {
            if (hasSelection()) selectionChange = true;
            selectionStart_ = selectionEnd_ = 0;
        }
        cursorChanged = true;
    }
    if (cursorChanged) reportCursor();
    if (gettingInput) finishChange();
    if (selectionChange) observer_.onSelectionChanged();
}

qsizetype FieldEditor::characterBoundary(qsizetype position, bool forward) const
{
    return textboundaries::characterBoundary(text_, position, forward);
}

// A word move goes over a run of separators or a run of other characters,
// then over the spaces after it.
qsizetype FieldEditor::nextWordPosition(qsizetype position) const
{
    const qsizetype length = text_.size();
    if (position < 0 || position >= length) return position;
    // In a text such as foo, bar the first move from 0 stops at 3, and the next passes the comma
    // and the space to reach 5.
    if (isWordSeparator(text_.at(position))) {
        while (++position < length && isWordSeparator(text_.at(position))) {}
    } else {
        while (position < length && !text_.at(position).isSpace() && !isWordSeparator(text_.at(position))) ++position;
    }
    while (position < length && text_.at(position).isSpace()) ++position;
    return position;
}

qsizetype FieldEditor::previousWordPosition(qsizetype position) const
{
    // Going back, the spaces come first and the run after them, so moves both ways stop where a
    // run starts.
    if (position <= 0 || position > text_.size()) return position;
    while (position > 0 && text_.at(position - 1).isSpace()) --position;
    if (position > 0 && isWordSeparator(text_.at(position - 1))) {
        while (position > 0 && isWordSeparator(text_.at(position - 1))) --position;
    } else {
        while (position > 0 && !text_.at(position - 1).isSpace() && !isWordSeparator(text_.at(position - 1))) --position;
    }
    return position;
}

void FieldEditor::addCommand(Step step, qsizetype position, QChar character, qsizetype selectionStart,
                             qsizetype selectionEnd)
{
    // A new edit after an undo drops the undone steps, since their positions no longer fit the
    // text; redo has nothing left then.
    history_.erase(history_.begin() + static_cast<std::ptrdiff_t>(undoState_), history_.end());
    // The separator is written only once another step follows, so caret moves alone add nothing to
    // the history and several in a row give one separator. It keeps the caret and selection for
    // redo.
    if (separator_ && undoState_ > 0 && history_[undoState_ - 1].step != Step::Separator)
        history_.push_back({Step::Separator, u'\0', cursor_, selectionStart_, selectionEnd_});
    separator_ = false;
    history_.push_back({step, character, position, selectionStart, selectionEnd});
    undoState_ = history_.size();
}

void FieldEditor::internalInsert(const QString& text)
{
    if (hasSelection()) addCommand(Step::SetSelection, cursor_, u'\0', selectionStart_, selectionEnd_);
    if (text.isEmpty()) return;
    // The observer is told while the text is still the old one, so the position refers to the text
    // before the insertion.
    observer_.onTextInserted(cursor_, text);
    text_.insert(cursor_, text);
    const qsizetype insertedAt = cursor_;
    history_.reserve(history_.size() + static_cast<std::size_t>(text.size()));
    // One step for each code unit; undo and redo walk over a run of equal steps as one.
    for (QChar c : text) addCommand(Step::Insert, cursor_++, c);
    textModified(insertedAt);
}

void FieldEditor::internalDelete(bool backspace)
{
    if (cursor_ >= text_.size()) return;
    if (hasSelection()) addCommand(Step::SetSelection, cursor_, u'\0', selectionStart_, selectionEnd_);
    // The same character is removed either way. The kind of step only decides where undo leaves
    // the caret: after the restored character for Remove, before it for Delete.
    addCommand(backspace ? Step::Remove : Step::Delete, cursor_, text_.at(cursor_));
    observer_.onTextRemoved(cursor_, QStringView(text_).mid(cursor_, 1));
    text_.remove(cursor_, 1);
    textModified(cursor_);
}

void FieldEditor::removeSelectedText()
{
    if (!hasSelection() || selectionEnd_ > text_.size()) return;
    separate();
    // Recorded before the deletions, so undo reaches it after putting the characters back and then
    // restores the selection and caret.
    addCommand(Step::SetSelection, cursor_, u'\0', selectionStart_, selectionEnd_);
    history_.reserve(history_.size() + static_cast<std::size_t>(selectionEnd_ - selectionStart_));
    if (selectionStart_ <= cursor_ && cursor_ < selectionEnd_) {
        // The caret inside the selection: the steps are split so that undo
        // puts the caret back where it was.
        for (qsizetype i = cursor_; i >= selectionStart_; --i)
            addCommand(Step::DeleteSelection, i, text_.at(i), -1, 1);
        // These positions count in the text the first loop leaves. In abcdef with 1 to 5 selected
        // and the caret at 3, that loop takes d, c and b; e, once at 4, is now at 4 - 3 + 1 - 1 =
        // 1.
        for (qsizetype i = selectionEnd_ - 1; i > cursor_; --i)
            addCommand(Step::DeleteSelection, i - cursor_ + selectionStart_ - 1, text_.at(i));
    } else {
        for (qsizetype i = selectionEnd_ - 1; i >= selectionStart_; --i)
            addCommand(Step::RemoveSelection, i, text_.at(i));
    }
    // The view points into text_, so this has to come before the removal.
    observer_.onTextRemoved(selectionStart_, QStringView(text_).mid(selectionStart_, selectionEnd_ - selectionStart_));
    const qsizetype removedAt = selectionStart_;
    text_.remove(selectionStart_, selectionEnd_ - selectionStart_);
    // With 2 to 5 selected, a caret at 7 moves to 4, and one at 3 moves to 2, the selection's
    // start.
    if (cursor_ > selectionStart_) cursor_ -= std::min(cursor_, selectionEnd_) - selectionStart_;
    internalDeselect();
    textModified(removedAt);
}

void FieldEditor::internalDeselect()
{
    // Only noted here; finishChange or moveCursor tells the observer. An earlier note not yet told
    // is kept.
    selectionDirty_ = selectionDirty_ || hasSelection();
    selectionStart_ = selectionEnd_ = 0;
}

void FieldEditor::internalUndo()
{
    if (!isUndoAvailable()) return;
    internalDeselect();
    qsizetype changedFrom = 0;
    {
        BatchedEdit edit(text_, changedFrom);
        while (undoState_ > 0) {
            const Command& command = history_[--undoState_];
            switch (command.step) {
            case Step::Insert:
                edit.remove(command.position);
                cursor_ = command.position;
                break;
            case Step::SetSelection:
                selectionStart_ = command.selectionStart;
                selectionEnd_ = command.selectionEnd;
                cursor_ = command.position;
                break;
            case Step::Remove:
            case Step::RemoveSelection:
                edit.insert(command.position, command.character);
                cursor_ = command.position + 1;
                break;
            case Step::Delete:
            case Step::DeleteSelection:
                edit.insert(command.position, command.character);
                cursor_ = command.position;
                break;
            case Step::Separator:
                // Goes straight to the next step without the test below, so a separator on top
                // does not use up an undo.
                continue;
            }
            if (undoState_ > 0) {
                const Step next = history_[undoState_ - 1].step;
                // Equal steps are undone together. Typed text leads on to the removal of the
                // selection it replaced, so one undo brings that selection back; a separator ends
                // the group. The comparisons rely on the order in which Step's values are
                // declared.
                if (next != command.step && next < Step::RemoveSelection
                    && (command.step < Step::RemoveSelection || next == Step::Separator))
                    break;
            }
        }
    }
    // Stands outside the block because changedFrom is set, and the last run applied, only when the
    // BatchedEdit is destroyed.
    textModified(changedFrom);
    reportCursor();
}

void FieldEditor::internalRedo()
{
    if (!isRedoAvailable()) return;
    internalDeselect();
    qsizetype changedFrom = 0;
    {
        BatchedEdit edit(text_, changedFrom);
        while (undoState_ < history_.size()) {
            const Command& command = history_[undoState_++];
            switch (command.step) {
            case Step::Insert:
                edit.insert(command.position, command.character);
                cursor_ = command.position + 1;
                break;
            case Step::Remove:
            case Step::Delete:
            case Step::RemoveSelection:
            case Step::DeleteSelection:
                // A deletion done again leaves no selection. (Taking the
                // step's selection fields, which only mark how to undo it,
                // could leave a selection starting before the text, which
                // the next key would delete along with what it types.)
                edit.remove(command.position);
                selectionStart_ = selectionEnd_ = 0;
                cursor_ = command.position;
                break;
            case Step::SetSelection:
            case Step::Separator:
                selectionStart_ = command.selectionStart;
                selectionEnd_ = command.selectionEnd;
                cursor_ = command.position;
                break;
            }
            if (undoState_ < history_.size()) {
                const Step next = history_[undoState_].step;
                // Unlike undo, redo takes the separator along with the group before it and stops
                // after it. For abc, a separator and d, the first redo brings back abc and passes
                // the separator, and the second brings back d.
                if (next != command.step && command.step < Step::RemoveSelection && next != Step::Separator
                    && (next < Step::RemoveSelection || command.step == Step::Separator))
                    break;
            }
        }
    }
    textModified(changedFrom);
    reportCursor();
}

void FieldEditor::finishChange(bool byUser)
{
    if (textDirty_) {
        // Cleared before the call, so an observer that edits the field in response does not have
        // the same change reported twice.
        textDirty_ = false;
        observer_.onTextChanged(byUser);
    }
    if (selectionDirty_) {
        selectionDirty_ = false;
        observer_.onSelectionChanged();
    }
    reportCursor();
}

void FieldEditor::reportCursor()
{
    if (cursor_ == reportedCursor_) return;
    const qsizetype from = reportedCursor_;
    // Updated before the call for the same reason. An edit that moves the caret several times is
    // told as one move, from the last reported place to the final one.
    reportedCursor_ = cursor_;
    observer_.onCursorMoved(from, cursor_);
}
