// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field/field_editor.h"

#include "text/utf16.h"
#include "ui/text_boundaries/text_boundaries.h"

#include <algorithm>

namespace {

// Punctuation that a word move stops at, as well as at spaces.
bool isWordSeparator(QChar c)
{
    // The underscore is not listed, so "a_b" is one word to a word move, while "a-b" is three
    // runs.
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

} // namespace

QString FieldEditor::selectedText() const
{
    return hasSelection() ? text_.mid(selectionStart_, selectionEnd_ - selectionStart_) : QString();
}

// The edge of the selection across from the caret, which stays put while the selection is
// extended. With 2..5 selected and the caret at 2 it is 5; with the caret at 5 it is 2.
qsizetype FieldEditor::anchor() const
{
    if (!hasSelection()) return cursor_;
    return cursor_ == selectionStart_ ? selectionEnd_ : selectionStart_;
}

// Even when the new text equals the old one, the history is emptied and the caret goes to the end;
// only the notifications about the text are left out.
void FieldEditor::setText(const QString& text)
{
    internalDeselect();
    const QString before = text_;
    // text_ is assigned directly here, not through insertText and removeText, so the span is told
    // by hand that the whole old text went and the whole new one came.
    changedSpan_.clear();
    changedSpan_.removing(text_, 0, before);
    changedSpan_.inserting(text_, 0, text.size());
    text_ = text;
    history_.clear();
    historyCost_ = 0;
    undoState_ = 0;
    separator_ = false;
    cursor_ = text_.size();
    const bool changed = before != text_;
    if (changed) textModified(0);
    // The change, the selection and the caret are told first; what was inserted, removed or
    // replaced follows after.
    finishChange(false);
    if (!changed) return;
    if (before.isEmpty()) observer_.onTextInserted(0, text_);
    else if (text_.isEmpty()) observer_.onTextRemoved(0, before);
    else observer_.onTextReplaced(before, text_);
}

// Removing the selection leaves the caret where it started, which is where the text then goes.
// With an empty text this only deletes the selection.
void FieldEditor::insert(const QString& text)
{
    removeSelectedText();
    internalInsert(text);
    finishChange();
}

void FieldEditor::paste(const QString& clip)
{
    if (clip.isEmpty() && !hasSelection()) return;
    // One separator before and one after make the paste a run of its own. Without the second,
    // characters typed right after it would be appended to the pasted run and undone with it.
    separate();
    insert(clip);
    separate();
}

// Takes away one code point, not a whole grapheme as del() does, so an accent typed after its
// letter goes alone.
void FieldEditor::backspace()
{
    if (hasSelection()) {
        removeSelectedText();
    } else if (cursor_ > 0) {
        // internalDelete removes the unit at the caret, so the caret steps back first. If that
        // lands between the halves of a surrogate pair, the low half goes first and then the high
        // one: with the caret at 5 after a pair at 3, units 4 and 3 are removed and join into one
        // run at 3.
        --cursor_;
        const std::u16string_view units(reinterpret_cast<const char16_t*>(text_.utf16()), static_cast<std::size_t>(text_.size()));
        if (velirad::utf16::splitsAPair(units, static_cast<std::size_t>(cursor_))) {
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
        // The length of the grapheme is worked out once, before the first removal; the caret stays
        // and the following units move up to it.
        for (qsizetype n = nextCharacterPosition(cursor_) - cursor_; n > 0; --n) internalDelete(false);
    }
    finishChange();
}

void FieldEditor::deleteSelection()
{
    if (!hasSelection()) return;
    removeSelectedText();
    // Typing over a selection is undone together with its removal. The separator keeps text typed
    // after this deletion in an undo of its own.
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

// Each caret move that changes the position asks for a separator, so typing on afterwards starts a
// new run. With mark, the selection is told of even if it stays the same.
void FieldEditor::moveCursor(qsizetype position, bool mark)
{
    if (position != cursor_) separate();
    if (mark) {
        // Taken before the selection changes, as it depends on it. With 2..5 selected and the
        // caret at 5, a move to 1 keeps 2 fixed and selects 1..2.
        const qsizetype from = anchor();
        selectionStart_ = std::min(from, position);
        selectionEnd_ = std::max(from, position);
    } else {
        internalDeselect();
    }
    cursor_ = position;
    if (mark || selectionDirty_) {
        selectionDirty_ = false;
        observer_.onSelectionChanged();
    }
    reportCursor();
}

// A positive length selects forward with the caret at the end, a negative one backward with the
// caret at the start: start 5 and length -3 select 2..5 with the caret at 2. A start outside the
// text is ignored, and a selection already in place is not told of again.
void FieldEditor::setSelection(qsizetype start, qsizetype length)
{
    if (start < 0 || start > text_.size()) return;
    if (length > 0) {
        if (start == selectionStart_ && start + length == selectionEnd_ && cursor_ == selectionEnd_) return;
        selectionStart_ = start;
        selectionEnd_ = std::min(start + length, text_.size());
        cursor_ = selectionEnd_;
    } else if (length < 0) {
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
    // Zeroing all three makes anchor() give 0, so the marked move to the end selects the whole
    // text.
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
    qsizetype position = cursor_;
    for (; steps > 0; --steps) position = nextCharacterPosition(position);
    for (; steps < 0; ++steps) position = previousCharacterPosition(position);
    moveCursor(position, mark);
}

void FieldEditor::selectWordAt(qsizetype position)
{
    // Searching back from one past the position finds the word that begins right at it. In "ab
    // cd", position 3 searches from 4 and finds 3; searching from 3 would give 0.
    const qsizetype next = std::min(position + 1, text_.size());
    const qsizetype start = previousWordPosition(next);
    moveCursor(start, false);
    // nextWordPosition also passes the spaces after the word, so they are trimmed off again,
    // though not to before the clicked position.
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
    if (gettingInput) removeSelectedText();

    // Where the caret belongs if nothing is committed: beside the same text as before. With the
    // caret at 10, a replacement starting at -3 and 2 long removes 7..9, and the caret ends at 8.
    qsizetype after = cursor_;
    if (composition.replacementStart <= 0)
        after += composition.commit.size()
            - std::min(-composition.replacementStart, composition.replacementLength);
    cursor_ = std::clamp<qsizetype>(cursor_ + composition.replacementStart, 0, text_.size());
    // The replaced stretch is made the selection so that its removal is recorded and undone like
    // that of any other selection.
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
        // The caret goes to the far end of the selection, which lies before its start when the
        // length is negative; the ends are then swapped to keep start below end.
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
    // The caret is told before the text here; finishChange then finds it already reported.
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
    // In "ab, cd" a move from 0 stops at 2, before the comma, and one from 2 passes the comma and
    // the space to 4. From a space, just the spaces are passed.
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
    // The mirror of the forward move: spaces first, then one run. The text's length is a valid
    // start, since the character before the position is looked at.
    if (position <= 0 || position > text_.size()) return position;
    while (position > 0 && text_.at(position - 1).isSpace()) --position;
    if (position > 0 && isWordSeparator(text_.at(position - 1))) {
        while (position > 0 && isWordSeparator(text_.at(position - 1))) --position;
    } else {
        while (position > 0 && !text_.at(position - 1).isSpace() && !isWordSeparator(text_.at(position - 1))) --position;
    }
    return position;
}

bool FieldEditor::undoStopsBefore(Step done, Step next)
{
    // Relies on the order of Step. Insert, Remove and Delete stop before one another and before a
    // separator, but run on into selection steps; selection steps stop just before a separator. So
    // text typed over a selection and the removal of that selection come back in one undo.
    return next != done && next < Step::RemoveSelection && (done < Step::RemoveSelection || next == Step::Separator);
}

// Walks the history as internalUndo does, without changing anything. The two must stop at the same
// step, or dropOldSteps could cut into the next undo.
std::size_t FieldEditor::newestUndoStart() const
{
    std::size_t start = undoState_;
    while (start > 0) {
        const Step done = history_[--start].step;
        if (done != Step::Separator && start > 0 && undoStopsBefore(done, history_[start - 1].step)) break;
    }
    return start;
}

// The newest undo is kept whatever its size. After three pastes of 60,000 characters, the two
// older ones with their marks cost 120,004, so the first goes, then the separator left in front,
// and 60,002 remain.
void FieldEditor::dropOldSteps()
{
    const std::size_t newest = newestUndoStart();
    qsizetype kept = 0;
    for (std::size_t i = newest; i < history_.size(); ++i) kept += cost(history_[i]);
    std::size_t dropped = 0;
    const auto dropFront = [&] {
        historyCost_ -= cost(history_.front());
        history_.pop_front();
        ++dropped;
    };
    while (dropped < newest && historyCost_ - kept > historyLimit) dropFront();
    // Marks left with no step before them would make an undo that changes nothing.
    while (dropped > 0 && dropped < newest && history_.front().characters.isEmpty()) dropFront();
    // undoState_ is an index into the history and moves down with it.
    undoState_ -= dropped;
}

// Leaves undoState_ alone: the caller adds its step and then sets it to the history's size.
void FieldEditor::startCommand(qsizetype separatorCursor)
{
    for (std::size_t i = undoState_; i < history_.size(); ++i) historyCost_ -= cost(history_[i]);
    history_.erase(history_.begin() + static_cast<std::ptrdiff_t>(undoState_), history_.end());
    // A separator is put only after a step of another kind, so two never stand side by side and
    // none opens the history. The request is used up either way.
    if (separator_ && undoState_ > 0 && history_[undoState_ - 1].step != Step::Separator) {
        history_.push_back({Step::Separator, separatorCursor, {}, selectionStart_, selectionEnd_});
        historyCost_ += cost(history_.back());
    }
    separator_ = false;
}

void FieldEditor::addSelectionMark()
{
    startCommand(cursor_);
    history_.push_back({Step::SetSelection, cursor_, {}, selectionStart_, selectionEnd_});
    historyCost_ += cost(history_.back());
    undoState_ = history_.size();
    dropOldSteps();
}

void FieldEditor::addCharacters(Step step, qsizetype position, const QString& characters)
{
    // A line edit puts the caret of a separator before typed text after the
    // first character typed; a redo that ends there leaves the caret so.
    startCommand(step == Step::Insert ? cursor_ + 1 : cursor_);
    historyCost_ += characters.size();
    // Looked up after startCommand, so a separator just put down ends the run.
    Command* last = history_.empty() || history_.back().step != step ? nullptr : &history_.back();
    // Typing "a" at 4 and "b" at 5 gives one run "ab" at 4. Delete appends at an unchanged
    // position; backspacing "c" at 5 and "b" at 4 prepends, giving "bc" at 4.
    if (last && step == Step::Insert && position == last->position + last->characters.size()) {
        last->characters.append(characters);
    } else if (last && step == Step::Delete && position == last->position) {
        last->characters.append(characters);
    } else if (last && step != Step::Insert && step != Step::Delete && position + characters.size() == last->position) {
        last->characters.prepend(characters);
        last->position = position;
    } else {
        history_.push_back({step, position, characters});
        // The one extra that cost() counts for each step; a grown run has already paid it.
        ++historyCost_;
    }
    undoState_ = history_.size();
    dropOldSteps();
}

void FieldEditor::insertText(qsizetype position, const QString& characters)
{
    changedSpan_.inserting(text_, position, characters.size());
    text_.insert(position, characters);
    textModified(position);
}

void FieldEditor::removeText(qsizetype position, const QString& characters)
{
    // The span is given the text as it stands before the removal, so this must come first.
    changedSpan_.removing(text_, position, characters);
    text_.remove(position, characters.size());
    // A long text taken away gives its storage back; the history holds
    // what undo needs of it.
    if (text_.capacity() > 2 * text_.size() + 4096) text_.squeeze();
    textModified(position);
}

void FieldEditor::internalInsert(const QString& text)
{
    if (hasSelection()) addSelectionMark();
    if (text.isEmpty()) return;
    // The observer hears of an insertion or removal while text_ still holds the old text.
    observer_.onTextInserted(cursor_, text);
    addCharacters(Step::Insert, cursor_, text);
    insertText(cursor_, text);
    cursor_ += text.size();
}

void FieldEditor::internalDelete(bool backspace)
{
    if (cursor_ >= text_.size()) return;
    if (hasSelection()) addSelectionMark();
    const QString removed(text_.at(cursor_));
    // The kind decides where undo leaves the caret: after the character for Remove, before it for
    // Delete.
    addCharacters(backspace ? Step::Remove : Step::Delete, cursor_, removed);
    observer_.onTextRemoved(cursor_, removed);
    removeText(cursor_, removed);
}

void FieldEditor::removeSelectedText()
{
    if (!hasSelection() || selectionEnd_ > text_.size()) return;
    // The separator goes in ahead of the selection mark, so an undo that restores the selection
    // stops there.
    separate();
    addSelectionMark();
    const qsizetype start = selectionStart_;
    const QString removed = text_.sliced(start, selectionEnd_ - start);
    if (start <= cursor_ && cursor_ < selectionEnd_) {
        // The caret inside the selection: the steps are split so that undo
        // puts the caret back where it was.
        const qsizetype head = cursor_ - start + 1;
        // With 2..7 selected and the caret at 4, the head is 3 characters and the tail 2. Undo
        // puts the tail back at 2, then the head before it, and the caret at 2 + 3 - 1 = 4.
        addCharacters(Step::DeleteSelection, start, removed.first(head));
        if (head < removed.size()) addCharacters(Step::DeleteSelection, start, removed.sliced(head));
    } else {
        addCharacters(Step::RemoveSelection, start, removed);
    }
    observer_.onTextRemoved(start, removed);
    removeText(start, removed);
    // The caret loses just the removed characters that stood before it: with 2..7 removed, 4
    // becomes 2 and 9 becomes 4. This needs selectionEnd_, so the selection is cleared afterwards.
    if (cursor_ > start) cursor_ -= std::min(cursor_, selectionEnd_) - start;
    internalDeselect();
}

void FieldEditor::internalDeselect()
{
    // Only notes that a selection went; finishChange or moveCursor tells the observer.
    selectionDirty_ = selectionDirty_ || hasSelection();
    selectionStart_ = selectionEnd_ = 0;
}

void FieldEditor::internalUndo()
{
    if (!isUndoAvailable()) return;
    internalDeselect();
    while (undoState_ > 0) {
        // Undone steps stay in the history for redo until startCommand drops them.
        const Command& command = history_[--undoState_];
        const qsizetype position = command.position;
        switch (command.step) {
        case Step::Insert:
            observer_.onTextRemoved(position, command.characters);
            removeText(position, command.characters);
            cursor_ = position;
            break;
        case Step::SetSelection:
            selectionStart_ = command.selectionStart;
            selectionEnd_ = command.selectionEnd;
            cursor_ = position;
            break;
        case Step::Remove:
        case Step::RemoveSelection:
            observer_.onTextInserted(position, command.characters);
            insertText(position, command.characters);
            cursor_ = position + command.characters.size();
            break;
        case Step::Delete:
            observer_.onTextInserted(position, command.characters);
            insertText(position, command.characters);
            cursor_ = position;
            break;
        case Step::DeleteSelection:
            observer_.onTextInserted(position, command.characters);
            insertText(position, command.characters);
            cursor_ = position + command.characters.size() - 1;
            break;
        case Step::Separator:
            // Skips the stop check below, so the undo goes on to the run before the separator
            // instead of ending with nothing changed.
            continue;
        }
        if (undoState_ > 0 && undoStopsBefore(command.step, history_[undoState_ - 1].step)) break;
    }
    // A line edit tells of a new text after every undo, changed or not.
    textDirty_ = true;
    reportCursor();
}

void FieldEditor::internalRedo()
{
    if (!isRedoAvailable()) return;
    internalDeselect();
    while (undoState_ < history_.size()) {
        const Command& command = history_[undoState_++];
        switch (command.step) {
        case Step::Insert:
            observer_.onTextInserted(command.position, command.characters);
            insertText(command.position, command.characters);
            cursor_ = command.position + command.characters.size();
            break;
        case Step::Remove:
        case Step::Delete:
        case Step::RemoveSelection:
        case Step::DeleteSelection:
            // A deletion done again leaves no selection. (Taking the
            // step's selection fields, which only mark how to undo it,
            // could leave a selection starting before the text, which
            // the next key would delete along with what it types.)
            observer_.onTextRemoved(command.position, command.characters);
            removeText(command.position, command.characters);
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
            // A separator is redone with the run before it, and the redo stops after it. With
            // "ab", a separator and "cd", the first redo brings "ab" and the separator's caret,
            // the second "cd". A removed selection and the text typed over it are redone together.
            const Step next = history_[undoState_].step;
            if (next != command.step && command.step < Step::RemoveSelection && next != Step::Separator
                && (next < Step::RemoveSelection || command.step == Step::Separator))
                break;
        }
    }
    textDirty_ = true;
    reportCursor();
}

void FieldEditor::finishChange(bool byUser)
{
    if (textDirty_) {
        // Each flag is lowered before its notification, so an observer that edits the text from
        // inside the call does not have the same change told twice.
        textDirty_ = false;
        const bool sameCharacters = changedSpan_.unchanged(text_);
        changedSpan_.clear();
        observer_.onTextChanged(byUser, sameCharacters);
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
    // Updated before the call for the same reason. Several moves within one operation are told as
    // one, from the last reported position.
    reportedCursor_ = cursor_;
    observer_.onCursorMoved(from, cursor_);
}
