// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

class QPainter;
class QPalette;

// The shown part of a field's line: a text layout of the characters around
// the visible window only, so that showing, blinking and moving the caret
// cost the same for a text of ten characters and one of ten million. A text
// short enough is laid out whole, and then it scrolls exactly as a line edit
// does: the caret is kept in view by the least move, and a text that fits
// starts at the left edge.
class FieldView {
public:
    // The longest text laid out whole on a line of this width; a longer one
    // is laid out a part at a time (unless it runs right to left and is not
    // very long: such a line is ordered as a whole).
    static qsizetype longestWholeText(int lineWidth);
    // The longest text that runs right to left laid out whole; a longer one
    // is laid out in parts, where a run of the other direction that crosses a
    // part's edge is ordered as in that part alone.
    static constexpr qsizetype longestWholeRightToLeftText = 20'000;

    struct State {
        const QString* text = nullptr;
        quint64 revision = 0;
        qsizetype cursor = 0;
        // An input method's text not yet committed, shown where it was
        // composed, and the caret's place in it.
        QString preedit;
        qsizetype preeditAt = -1;
        int preeditCursor = 0;
        // Formats an input method gives its text, from the text's start.
        QList<QTextLayout::FormatRange> preeditFormats;
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        int lineWidth = 0;
    };

    // Lays out what the line can show and, if asked, scrolls it so that the
    // caret is in view. Cheap when nothing that matters has changed.
    void update(const State& state, bool scrollToCaret);

    // Pixels from the line's left edge to the caret, or to a text position.
    int caretX() const { return caretX_ - scroll_; }
    int xOf(qsizetype position) const;
    // The text position nearest a point of the line (pixels from its left edge).
    qsizetype positionAt(int x, QTextLine::CursorPosition mode = QTextLine::CursorBetweenCharacters) const;
    int ascent() const;
    int height() const;

    struct Selection {
        qsizetype start = 0;
        qsizetype end = 0;
    };
    // Draws the line with its top left corner at topLeft.
    void draw(QPainter& painter, QPoint topLeft, const QRect& clip, Selection selection, const QPalette& palette,
              bool caret, int caretWidth) const;

private:
    // A stretch of the text to lay out, and whether the caret is so far
    // from what the line showed that it scrolls as if it went there.
    struct Part {
        qsizetype start = 0;
        qsizetype end = 0;
        bool far = false;
    };
    Part partToLayOut(qsizetype from) const;
    int scrollToFarCaret(qsizetype from) const;
    int scrollShowingCaret(int scroll, const Part& part) const;
    void layOut(qsizetype start, qsizetype end);
    qsizetype layoutPosition(qsizetype position) const;
    qsizetype textPosition(qsizetype layoutPosition) const;
    int layoutX(qsizetype position) const;

    State state_;
    QTextLayout layout_;
    // The laid-out part of the text, and what it was laid out from.
    qsizetype start_ = 0;
    qsizetype end_ = 0;
    bool laidOut_ = false;
    quint64 laidRevision_ = 0;
    QString laidPreedit_;
    QList<QTextLayout::FormatRange> laidFormats_;
    qsizetype laidPreeditAt_ = -1;
    QFont laidFont_;
    Qt::LayoutDirection laidDirection_ = Qt::LeftToRight;
    // The scroll, kept as the text position at the line's left edge and
    // how many pixels of it are left of the edge, so that it survives a
    // new layout of another part of the text.
    qsizetype scrollPosition_ = 0;
    int scrollOffset_ = 0;
    int scroll_ = 0;   // layout x at the line's left edge
    int caretX_ = 0;   // layout x of the caret
};
