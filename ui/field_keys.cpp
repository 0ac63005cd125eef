// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field_keys.h"

#include "ui/field.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Whether a key's text is something to type into the field.
bool isTypedText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    // Format characters, such as the zero-width joiner, do not count as printable. Passing them
    // before the modifiers are looked at lets them be typed with Ctrl+Shift held too.
    if (c.category() == QChar::Other_Format) return true;
    // Ctrl and Ctrl+Shift make shortcuts; AltGr (Ctrl+Alt) still types.
    if (event->modifiers() == Qt::ControlModifier || event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    if (c.isPrint() || c.category() == QChar::Other_PrivateUse) return true;
    // A character beyond U+FFFF comes as two QChars, and neither half is printable by itself. Both
    // halves must be there, and the size is tested first so that at(1) exists.
    return c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

// Whether Left or Right on a selection puts the caret at the selection's
// edge (most desktops) or moves it from where it is (the Windows keyboard
// convention). The platform tells this only to its own line edit, so the
// answer is read from one, once.
bool arrowsCollapseSelection()
{
    // The lambda runs on the first call only and needs a running QApplication, since it makes a
    // widget. The probe has 0 to 2 selected and its caret at 2: Left gives 0 where the selection
    // collapses to its start, and 1 where the caret moves from its place.
    static const bool collapse = [] {
        QLineEdit probe(QStringLiteral("abc"));
        probe.setSelection(0, 2);
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(&probe, &left);
        return probe.cursorPosition() == 0;
    }();
    return collapse;
}

// A key of a standard editing command; false if it is none.
bool applyCommand(Field& field, QKeyEvent* event)
{
    const bool writable = !field.isReadOnly();
    // The standard keys are named for left-to-right text, where Right is next. In a right-to-left
    // field Right has to go towards the start of the text, so character and word moves turn their
    // direction round by this.
    const bool forwardIsRight = field.textDirection() == Qt::LeftToRight;
    const auto word = [&field](bool forward, bool mark) {
        forward ? field.cursorWordForward(mark) : field.cursorWordBackward(mark);
    };
    if (event == QKeySequence::Undo) field.undo();
    else if (event == QKeySequence::Redo) field.redo();
    else if (event == QKeySequence::SelectAll) field.selectAll();
    else if (event == QKeySequence::Copy) field.copy();
    else if (event == QKeySequence::Paste) {
        const bool fromSelection = event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
            && event->key() == Qt::Key_Insert && QGuiApplication::clipboard()->supportsSelection();
        field.pasteFrom(fromSelection ? QClipboard::Selection : QClipboard::Clipboard);
    } else if (event == QKeySequence::Cut) field.cut();
    else if (event == QKeySequence::DeleteEndOfLine) {
        if (writable) {
            // With ten characters and the caret at 4 this selects the six from 4 on. The copy
            // comes before the deletion, while the text is still there to take.
            field.setSelection(field.cursorPosition(), static_cast<int>(field.text().size()) - field.cursorPosition());
            field.copy();
            field.del();
        }
    } else if (event == QKeySequence::MoveToStartOfLine || event == QKeySequence::MoveToStartOfBlock) field.home(false);
    else if (event == QKeySequence::MoveToEndOfLine || event == QKeySequence::MoveToEndOfBlock) field.end(false);
    else if (event == QKeySequence::SelectStartOfLine || event == QKeySequence::SelectStartOfBlock) field.home(true);
    else if (event == QKeySequence::SelectEndOfLine || event == QKeySequence::SelectEndOfBlock) field.end(true);
    else if (event == QKeySequence::MoveToNextChar) {
        // With 2 to 5 selected, the caret lands on 5 itself, not one further. The selection is
        // tested first, so the probe line edit is not built before an arrow meets a selection.
        if (field.hasSelectedText() && arrowsCollapseSelection()) field.setCursorPosition(field.selectionEnd());
        else field.cursorForward(false, forwardIsRight ? 1 : -1);
    } else if (event == QKeySequence::SelectNextChar) field.cursorForward(true, forwardIsRight ? 1 : -1);
    else if (event == QKeySequence::MoveToPreviousChar) {
        if (field.hasSelectedText() && arrowsCollapseSelection()) field.setCursorPosition(field.selectionStart());
        else field.cursorForward(false, forwardIsRight ? -1 : 1);
    } else if (event == QKeySequence::SelectPreviousChar) field.cursorForward(true, forwardIsRight ? -1 : 1);
    else if (event == QKeySequence::MoveToNextWord) word(forwardIsRight, false);
    else if (event == QKeySequence::MoveToPreviousWord) word(!forwardIsRight, false);
    else if (event == QKeySequence::SelectNextWord) word(forwardIsRight, true);
    else if (event == QKeySequence::SelectPreviousWord) word(!forwardIsRight, true);
    else if (event == QKeySequence::Delete) {
        if (writable) field.del();
    } else if (event == QKeySequence::DeleteEndOfWord) {
        // The word move extends or collapses a selection first, and then
        // what is selected, or the character after the caret, goes.
        if (writable) {
            field.cursorWordForward(true);
            field.del();
        }
    } else if (event == QKeySequence::DeleteStartOfWord) {
        // Backwards, a move that collapses the selection deletes nothing.
        if (writable) {
            field.cursorWordBackward(true);
            if (field.hasSelectedText()) field.del();
        }
    } else if (event == QKeySequence::DeleteCompleteLine) {
        if (writable) {
            field.setSelection(0, static_cast<int>(field.text().size()));
            field.copy();
            field.del();
        }
    } else if (event->key() == Qt::Key_Backspace) {
        // Backspace is left for the end, so combinations the platform binds to a command above,
        // often Ctrl+Backspace for the start of a word, go there first.
        if (writable && (event->modifiers() & Qt::ControlModifier)) {
            field.cursorWordBackward(true);
            field.del();
        } else if (writable) {
            field.backspace();
        }
    } else {
        return false;
    }
    return true;
}

} // namespace

// Commands come before typing, and what neither they nor the direction keys take is inserted as
// text if it qualifies. An ignored event goes on to the parent widget, so the key can still be
// used there.
void applyEditingKey(Field& field, QKeyEvent* event)
{
    bool known = applyCommand(field, event);
    if (event->key() == Qt::Key_Direction_L || event->key() == Qt::Key_Direction_R) {
        field.setTextDirection(event->key() == Qt::Key_Direction_L ? Qt::LeftToRight : Qt::RightToLeft);
        known = true;
    }
    if (!known && !field.isReadOnly() && isTypedText(event)) {
        field.insert(event->text());
        return event->accept();
    }
    if (!known) return event->ignore();
    // Whatever a key leaves selected is the desktop's selection to paste.
    if (QGuiApplication::clipboard()->supportsSelection()) field.copyTo(QClipboard::Selection);
    event->accept();
}

// Qt asks the focused widget about a key before it looks for a shortcut; accepting that question
// makes the key arrive as an ordinary key press, which applyEditingKey can then act on. Nothing is
// edited here, and a key not claimed leaves the event as it came.
void claimEditingShortcut(const Field& field, QKeyEvent* event)
{
    static constexpr QKeySequence::StandardKey always[] = {
        QKeySequence::Copy, QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine, QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument, QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfBlock, QKeySequence::SelectStartOfDocument, QKeySequence::SelectAll,
        QKeySequence::SelectEndOfDocument};
    static constexpr QKeySequence::StandardKey editing[] = {QKeySequence::Paste, QKeySequence::Cut,
                                                            QKeySequence::Redo, QKeySequence::Undo,
                                                            QKeySequence::DeleteCompleteLine};
    const bool writable = !field.isReadOnly();
    for (auto key : always)
        if (event->matches(key)) return event->accept();
    for (auto key : editing)
        if (event->matches(key)) {
            // The search ends here even when nothing is claimed: on a read-only field Ctrl+Z stays
            // free for an undo of the window's own.
            if (writable) event->accept();
            return;
        }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier && modifiers != Qt::KeypadModifier) return;
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (writable) event->accept();
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        event->accept();
        break;
    default:
        // Key codes below Key_Escape are those of characters, such as 0x41 for A; function and
        // other special keys lie from it upwards. Claiming them keeps a one-letter shortcut of the
        // window from swallowing what is typed.
        if (event->key() < Qt::Key_Escape && writable) event->accept();
        break;
    }
}
