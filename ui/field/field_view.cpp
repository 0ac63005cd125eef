// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field/field_view.h"

#include "ui/text_boundaries/text_boundaries.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cstdlib>

namespace {

// Characters laid out beyond the window on each side: no glyph of a
// visible character is narrower than a pixel, so this many always cover
// the line's width.
qsizetype marginFor(int lineWidth) { return std::max(lineWidth, 16) + 32; }

// Part boundaries are rounded to steps of this many characters, so that
// typing or moving the caret lays the line out again only now and then.
constexpr qsizetype step = 64;

// Whether a part holds a right-to-left character or an embedding,
// override or isolate that runs right to left.
bool hasRightToLeft(QStringView part)
{
    for (qsizetype i = 0; i < part.size(); ++i) {
        char32_t c = part[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < part.size() && part[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(part[i], part[i + 1]);
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirR: case QChar::DirAL: case QChar::DirRLE: case QChar::DirRLO: case QChar::DirRLI:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

qsizetype FieldView::longestWholeText(int lineWidth)
{
    return 4 * marginFor(lineWidth);
}

void FieldView::update(const State& state, bool scrollToCaret)
{
    state_ = state;
    const qsizetype length = state.text->size();
    state_.cursor = std::clamp<qsizetype>(state.cursor, 0, length);
    const qsizetype from = std::clamp<qsizetype>(scrollPosition_, 0, length);
    const Part part = partToLayOut(from);
    // A text laid out whole keeps its scroll in pixels, as a line edit
    // does; a part keeps it by the character at the line's left edge.
    const bool keepPixels = laidOut_ && start_ == 0 && part.start == 0 && !part.far;
    const int scrolled = scroll_;
    layOut(part.start, part.end);

    caretX_ = qRound(layout_.lineAt(0).cursorToX(static_cast<int>(layoutPosition(state_.cursor) + state.preeditCursor)));
    int scroll = part.far ? scrollToFarCaret(from) : keepPixels ? scrolled : layoutX(from) + scrollOffset_;
    // A line edit scrolls to the caret only when it paints.
    if (scrollToCaret || part.far) scroll = scrollShowingCaret(scroll, part);
    scroll_ = scroll;

    const qsizetype left = textPosition(layout_.lineAt(0).xToCursor(scroll, QTextLine::CursorOnCharacter));
    scrollPosition_ = left;
    scrollOffset_ = scroll - layoutX(left);
}

FieldView::Part FieldView::partToLayOut(qsizetype from) const
{
    const QString& text = *state_.text;
    const qsizetype length = text.size();
    if (length <= longestWholeText(state_.lineWidth)) return {0, length, false};
    // A text too long to lay out whole is laid out in parts. With the caret
    // far from the shown part, the part is laid out around the caret, and
    // the line scrolls as if the caret went there along the text.
    const qsizetype cursor = state_.cursor;
    const qsizetype margin = marginFor(state_.lineWidth);
    const bool far = std::abs(cursor - from) > 2 * margin;
    const qsizetype low = far ? cursor : std::min(from, cursor);
    const qsizetype high = far ? cursor : std::max(from, cursor);
    Part part{std::max<qsizetype>(0, (low - margin) / step * step), std::min(length, (high + margin + step - 1) / step * step),
              far};
    if (part.start > 0 && text.at(part.start).isLowSurrogate()) --part.start;
    if (part.end < length && text.at(part.end - 1).isHighSurrogate()) ++part.end;
    // Right-to-left text is ordered on the screen by the whole line: up
    // to a length that lays out in a few milliseconds it is laid out
    // whole, exactly as a line edit shows it. Beyond that, laying out and
    // reordering the whole line for every key and every blink of the
    // caret kept a core busy; it is laid out in parts as other text.
    if (length <= longestWholeRightToLeftText
        && (state_.direction == Qt::RightToLeft || hasRightToLeft(QStringView(text).mid(part.start, part.end - part.start))))
        return {0, length, false};
    return part;
}

int FieldView::scrollToFarCaret(qsizetype from) const
{
    // In a line that runs right to left the text goes on to the left: the
    // caret moving on through it comes to the left edge.
    const bool rightToLeft = state_.direction == Qt::RightToLeft;
    return (state_.cursor > from) != rightToLeft ? caretX_ - state_.lineWidth + 1 : caretX_;
}

int FieldView::scrollShowingCaret(int scroll, const Part& part) const
{
    // The least scroll that shows the caret; a text that fits starts at the
    // left edge, and a text's end is not left short of the right edge.
    // (Laid out in parts, a line that runs right to left has its text's
    // start at the right end.)
    const int width = state_.lineWidth;
    const int used = qRound(layout_.lineAt(0).naturalTextWidth()) + 1;
    const bool rightToLeft = state_.direction == Qt::RightToLeft;
    const bool whole = part.start == 0 && part.end == state_.text->size();
    const bool rightEndIsTheText = whole || (rightToLeft ? part.start == 0 : part.end == state_.text->size());
    const bool leftEndIsTheText = whole || (rightToLeft ? part.end == state_.text->size() : part.start == 0);
    // A text that fits is aligned to its direction's side.
    if (whole && used <= width) return rightToLeft ? used - width + 1 : 0;
    if (caretX_ - scroll >= width) return caretX_ - width + 1;
    if (caretX_ - scroll < 0 && scroll < used) return caretX_;
    if (rightEndIsTheText && used - scroll < width) return used - width + 1;
    if (leftEndIsTheText) return std::max(0, scroll);
    return scroll;
}

void FieldView::layOut(qsizetype start, qsizetype end)
{
    const qsizetype preeditAt = state_.preedit.isEmpty() ? -1 : state_.preeditAt;
    if (laidOut_ && start == start_ && end == end_ && laidRevision_ == state_.revision && laidFont_ == state_.font
        && laidPreedit_ == state_.preedit && laidPreeditAt_ == preeditAt && laidDirection_ == state_.direction
        && laidFormats_ == state_.preeditFormats)
        return;
    start_ = start;
    end_ = end;
    laidOut_ = true;
    laidRevision_ = state_.revision;
    laidFont_ = state_.font;
    laidPreedit_ = state_.preedit;
    laidFormats_ = state_.preeditFormats;
    laidPreeditAt_ = preeditAt;
    laidDirection_ = state_.direction;

    layout_.clearLayout();
    layout_.setText(textboundaries::shownText(QStringView(*state_.text).mid(start, end - start)));
    layout_.setFont(state_.font);
    layout_.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(state_.direction);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    const bool composing = preeditAt >= start && preeditAt <= end;
    layout_.setPreeditArea(composing ? static_cast<int>(preeditAt - start) : -1, composing ? state_.preedit : QString());
    QList<QTextLayout::FormatRange> formats;
    if (composing) {
        for (QTextLayout::FormatRange format : state_.preeditFormats) {
            format.start += static_cast<int>(preeditAt - start);
            formats << format;
        }
    }
    layout_.setFormats(formats);
    layout_.beginLayout();
    layout_.createLine();
    layout_.endLayout();
}

// Positions in the layout are those of the text, as a line edit takes
// them, even beside an input method's text: only the caret counts that.
qsizetype FieldView::layoutPosition(qsizetype position) const
{
    return std::clamp(position, start_, end_) - start_;
}

qsizetype FieldView::textPosition(qsizetype layoutPosition) const
{
    return std::min(start_ + layoutPosition, end_);
}

int FieldView::layoutX(qsizetype position) const
{
    return qRound(layout_.lineAt(0).cursorToX(static_cast<int>(layoutPosition(position))));
}

int FieldView::xOf(qsizetype position) const { return layoutX(position) - scroll_; }

qsizetype FieldView::positionAt(int x, QTextLine::CursorPosition mode) const
{
    return textPosition(layout_.lineAt(0).xToCursor(x + scroll_, mode));
}

int FieldView::ascent() const { return qRound(layout_.lineAt(0).ascent()); }

int FieldView::height() const { return qRound(layout_.lineAt(0).height()); }

void FieldView::draw(QPainter& painter, QPoint topLeft, const QRect& clip, Selection selection,
                     const QPalette& palette, bool caret, int caretWidth) const
{
    const QPoint origin = topLeft - QPoint(scroll_, 0);
    QList<QTextLayout::FormatRange> selections;
    const qsizetype from = std::max(selection.start, start_);
    const qsizetype to = std::min(selection.end, end_);
    if (from < to) {
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(layoutPosition(from));
        range.length = static_cast<int>(layoutPosition(to) - range.start);
        range.format.setBackground(palette.brush(QPalette::Highlight));
        range.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections << range;
    }
    layout_.draw(&painter, origin, selections, clip);
    if (caret) {
        const qsizetype at = layoutPosition(state_.cursor) + state_.preeditCursor;
        layout_.drawCursor(&painter, origin, static_cast<int>(at), caretWidth);
    }
}
