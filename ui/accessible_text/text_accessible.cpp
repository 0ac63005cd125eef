// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_text/text_accessible.h"

#include "ui/text_boundaries/text_boundaries.h"

#include <QWidget>

namespace {

// Answers the calls of Qt's accessibility text interfaces by way of the hooks that a control
// supplies. Reads ask currentText() anew, so no offset or piece is kept between calls; the three
// boundary queries meet in piece(), which gets its unit from unitOf(). deleteText(), insertText()
// and replaceText() refuse a read-only text or a bad range, build the whole new string, hand it to
// write() and only then place the caret, because the caret's new offset counts in the new text.
textboundaries::Unit unitOf(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary: return textboundaries::Unit::Character;
    case QAccessible::WordBoundary: return textboundaries::Unit::Word;
    case QAccessible::SentenceBoundary: return textboundaries::Unit::Sentence;
    // A single-line text is one paragraph and one line, so both boundaries give the same piece.
    // piece() deals with NoBoundary itself before it asks for a unit.
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary: break;
    }
    return textboundaries::Unit::Line;
}

} // namespace

TextAccessible::TextAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::EditableText)
{
}

QString TextAccessible::text(QAccessible::Text kind) const
{
    const QString shown = kind == QAccessible::Value ? currentText() : QString();
    // An empty value, like every other kind of text, is answered by QAccessibleWidget.
    return shown.isEmpty() ? QAccessibleWidget::text(kind) : shown;
}

void TextAccessible::setText(QAccessible::Text kind, const QString& text)
{
    if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
    write(text);
}

QAccessible::State TextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Exactly one of the two flags is set here, so a reader is not told of a text that is both.
    if (isReadOnly()) state.readOnly = true;
    else state.editable = true;
    state.selectableText = true;
    return state;
}

void* TextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The casts matter: each interface is a separate base with its own address inside the object,
    // and the caller gets only a bare pointer.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void TextAccessible::selection(int index, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (index != 0) return;
    // The hook fills these locals, so the caller's offsets stay 0 and 0 when nothing is selected.
    int start = 0;
    int end = 0;
    if (!selected(&start, &end)) return;
    *startOffset = start;
    *endOffset = end;
}

int TextAccessible::selectionCount() const
{
    int start = 0;
    int end = 0;
    return selected(&start, &end) ? 1 : 0;
}

// There is one selection at most, with index 0, so adding one sets that one.
void TextAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TextAccessible::removeSelection(int index)
{
    if (index == 0) unselect();
}

void TextAccessible::setSelection(int index, int startOffset, int endOffset)
{
    if (index == 0) select(startOffset, endOffset);
}

int TextAccessible::cursorPosition() const { return caret(); }

void TextAccessible::setCursorPosition(int position) { putCaret(position); }

QString TextAccessible::text(int startOffset, int endOffset) const
{
    // An end past the text is cut by mid(): offsets 1 and 9 in "123" give "23".
    if (startOffset < 0 || startOffset > endOffset) return {};
    return currentText().mid(startOffset, endOffset - startOffset);
}

QString TextAccessible::piece(Side side, int offset, QAccessible::TextBoundaryType type, int* startOffset,
                              int* endOffset) const
{
    const QString whole = currentText();
    // -1 stands for the text's end, -2 for the caret.
    if (offset == -1) offset = static_cast<int>(whole.size());
    else if (offset == -2) offset = caret();
    textboundaries::Piece found;
    if (type == QAccessible::NoBoundary) {
        // Without boundaries the whole text is one piece, so nothing lies before or after it.
        if (side == Side::At && !whole.isEmpty()) found = {0, whole.size()};
    } else {
        const textboundaries::Unit unit = unitOf(type);
        if (side == Side::Before) found = textboundaries::pieceBefore(whole, offset, unit);
        else if (side == Side::At) found = textboundaries::pieceAt(whole, offset, unit);
        else found = textboundaries::pieceAfter(whole, offset, unit);
    }
    *startOffset = static_cast<int>(found.start);
    *endOffset = static_cast<int>(found.end);
    return found.isEmpty() ? QString() : whole.mid(found.start, found.end - found.start);
}

QString TextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                         int* endOffset) const
{
    return piece(Side::Before, offset, type, startOffset, endOffset);
}

QString TextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                        int* endOffset) const
{
    return piece(Side::After, offset, type, startOffset, endOffset);
}

QString TextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                     int* endOffset) const
{
    return piece(Side::At, offset, type, startOffset, endOffset);
}

int TextAccessible::characterCount() const { return static_cast<int>(currentText().size()); }

QRect TextAccessible::characterRect(int offset) const
{
    // The offset just after the last character is a place for the caret but has no character, so
    // it gets an empty rectangle.
    if (offset < 0 || offset >= characterCount()) return {};
    const QRect local = localCharacterRect(offset);
    return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
}

int TextAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = widget()->mapFromGlobal(point);
    if (!widget()->rect().contains(local)) return -1;
    return positionAt(local);
}

// The caret is moved to bring the piece's end into view, so the caret's position changes too; the
// start is not used.
void TextAccessible::scrollToSubstring(int, int endIndex) { putCaret(endIndex); }

// A plain text: one run without attributes covers it all, so that a screen
// reader that reads by runs reads every character.
QString TextAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int length = characterCount();
    // An offset equal to the length is accepted, since the caret can stand there.
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    return {};
}

void TextAccessible::deleteText(int startOffset, int endOffset)
{
    const QString whole = currentText();
    // An empty range is refused here, while replaceText() takes one and then just inserts.
    if (isReadOnly() || startOffset < 0 || startOffset >= endOffset || endOffset > whole.size()) return;
    write(QString(whole).remove(startOffset, endOffset - startOffset));
    putCaret(startOffset);
}

void TextAccessible::insertText(int offset, const QString& text)
{
    const QString whole = currentText();
    if (isReadOnly() || offset < 0 || offset > whole.size()) return;
    write(QString(whole).insert(offset, text));
    // The caret goes after the new characters: "ab" put into "12" at offset 1 gives "1ab2" with
    // the caret at 3.
    putCaret(offset + static_cast<int>(text.size()));
}

void TextAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    const QString whole = currentText();
    if (isReadOnly() || startOffset < 0 || startOffset > endOffset || endOffset > whole.size()) return;
    write(QString(whole).replace(startOffset, endOffset - startOffset, text));
    putCaret(startOffset + static_cast<int>(text.size()));
}
