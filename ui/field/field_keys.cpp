// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field/field_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Whether a key's text is something to type into the field.
bool isTypedText(const QKeyEvent* event)
{
    const QString text = event->text();
    // Keys such as the arrows or Shift alone carry no text.
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    // Format characters, such as the zero-width joiner, are not printable to Qt. They are let
    // through before the test for Ctrl, so they type even with it held.
    if (c.category() == QChar::Other_Format) return true;
    // Ctrl and Ctrl+Shift make shortcuts; AltGr (Ctrl+Alt) still types.
    if (event->modifiers() == Qt::ControlModifier || event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    if (c.isPrint() || c.category() == QChar::Other_PrivateUse) return true;
    // A character outside the basic plane comes as two units, of which the first is not printable
    // alone; it is taken when its other half follows.
    return c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

using Kind = EditingCommand::Kind;

EditingCommand command(Kind kind, bool mark = false, bool forward = true)
{
    EditingCommand decoded;
    decoded.kind = kind;
    decoded.mark = mark;
    decoded.forward = forward;
    return decoded;
}

// A key of a standard editing command; NotEditing if it is none.
EditingCommand standardCommand(const QKeyEvent& event, bool writable, bool forwardIsRight)
{
    // A read-only field gets Nothing, not NotEditing, for these keys, so editingCommand returns at
    // once and does not go on to look for typed text.
    const auto ifWritable = [writable](Kind kind) { return command(writable ? kind : Kind::Nothing); };
    // Keys go by sides, the text by its direction: in right-to-left text the Right key gives
    // forward false, while collapseToEnd still follows the key and is true.
    const auto character = [forwardIsRight](bool right, bool mark) {
        EditingCommand move = command(Kind::Character, mark, right == forwardIsRight);
        move.collapseToEnd = right;
        return move;
    };
    // The first match wins where a platform gives one key several meanings. Undo, Redo, Paste and
    // Cut are returned whatever writable says, so the command alone does not show that the field
    // may be changed.
    if (event.matches(QKeySequence::Undo)) return command(Kind::Undo);
    if (event.matches(QKeySequence::Redo)) return command(Kind::Redo);
    if (event.matches(QKeySequence::SelectAll)) return command(Kind::SelectAll);
    if (event.matches(QKeySequence::Copy)) return command(Kind::Copy);
    if (event.matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert gets here where the platform counts it as a paste key, and is told
        // apart from the others to paste the selection.
        const bool fromSelection =
            event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && event.key() == Qt::Key_Insert;
        return command(fromSelection ? Kind::PasteSelection : Kind::Paste);
    }
    if (event.matches(QKeySequence::Cut)) return command(Kind::Cut);
    if (event.matches(QKeySequence::DeleteEndOfLine)) return ifWritable(Kind::CutToEndOfLine);
    if (event.matches(QKeySequence::MoveToStartOfLine) || event.matches(QKeySequence::MoveToStartOfBlock)) return command(Kind::Home);
    if (event.matches(QKeySequence::MoveToEndOfLine) || event.matches(QKeySequence::MoveToEndOfBlock)) return command(Kind::End);
    if (event.matches(QKeySequence::SelectStartOfLine) || event.matches(QKeySequence::SelectStartOfBlock))
        return command(Kind::Home, true);
    if (event.matches(QKeySequence::SelectEndOfLine) || event.matches(QKeySequence::SelectEndOfBlock))
        return command(Kind::End, true);
    if (event.matches(QKeySequence::MoveToNextChar)) return character(true, false);
    if (event.matches(QKeySequence::SelectNextChar)) return character(true, true);
    if (event.matches(QKeySequence::MoveToPreviousChar)) return character(false, false);
    if (event.matches(QKeySequence::SelectPreviousChar)) return character(false, true);
    if (event.matches(QKeySequence::MoveToNextWord)) return command(Kind::Word, false, forwardIsRight);
    if (event.matches(QKeySequence::MoveToPreviousWord)) return command(Kind::Word, false, !forwardIsRight);
    if (event.matches(QKeySequence::SelectNextWord)) return command(Kind::Word, true, forwardIsRight);
    if (event.matches(QKeySequence::SelectPreviousWord)) return command(Kind::Word, true, !forwardIsRight);
    if (event.matches(QKeySequence::Delete)) return ifWritable(Kind::Delete);
    if (event.matches(QKeySequence::DeleteEndOfWord)) return ifWritable(Kind::DeleteWordForward);
    if (event.matches(QKeySequence::DeleteStartOfWord)) return ifWritable(Kind::DeleteWordBackward);
    if (event.matches(QKeySequence::DeleteCompleteLine)) return ifWritable(Kind::CutLine);
    // Reached when the platform has not already matched the key above: Ctrl+Backspace bound to
    // DeleteStartOfWord has by then become DeleteWordBackward.
    if (event.key() == Qt::Key_Backspace)
        return ifWritable(event.modifiers() & Qt::ControlModifier ? Kind::BackspaceWord : Kind::Backspace);
    return command(Kind::NotEditing);
}

} // namespace

EditingCommand editingCommand(const QKeyEvent& event, bool writable, Qt::LayoutDirection direction)
{
    EditingCommand decoded = standardCommand(event, writable, direction == Qt::LeftToRight);
    if (decoded.kind != Kind::NotEditing) return decoded;
    // The direction keys are tested without regard to writable, so a read-only field decodes them
    // too.
    if (event.key() == Qt::Key_Direction_L) return command(Kind::LeftToRight);
    if (event.key() == Qt::Key_Direction_R) return command(Kind::RightToLeft);
    // Typed text comes last, so that a key which is a command but also carries text is not typed.
    // What is left goes back as NotEditing.
    if (writable && isTypedText(&event)) {
        decoded.kind = Kind::Type;
        decoded.text = event.text();
    }
    return decoded;
}

// Whether the field wants the key for itself ahead of a shortcut bound to it. Keys that move,
// select or copy are claimed even when read-only; those that change the text just when writable.
bool claimsShortcut(const QKeyEvent& event, bool writable)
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
    for (auto key : always)
        if (event.matches(key)) return true;
    for (auto key : editing)
        if (event.matches(key)) return writable;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // The standard keys are settled by now, so other combinations with Ctrl or Alt are left to
    // shortcuts. The keypad modifier is let through because keypad digits carry it.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier && modifiers != Qt::KeypadModifier) return false;
    switch (event.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return writable;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        // Qt numbers character keys by their Unicode value and starts the special keys at
        // Key_Escape, so this claims letters and digits but not F1 or Escape.
        return event.key() < Qt::Key_Escape && writable;
    }
}

bool arrowsCollapseSelection()
{
    // The platform tells this only to its own line edit, so the answer is
    // read from one, once.
    static const bool collapse = [] {
        // The caret starts at 2, the end of the selection. Left then puts it at 0 if the selection
        // collapses to its start, or at 1 if it just steps back. The probe is a widget, so the
        // first call needs a running QApplication and its thread; sendEvent delivers at once, so
        // the caret can be read straight after.
        QLineEdit probe(QStringLiteral("abc"));
        probe.setSelection(0, 2);
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(&probe, &left);
        return probe.cursorPosition() == 0;
    }();
    return collapse;
}
