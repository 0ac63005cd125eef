// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The pieces of a single line of text that the caret moves over and that
// screen readers ask for: characters, words, sentences and the line. Each
// answer looks only at the piece it returns and its edges, so that a text
// of millions of characters costs no more than a short one.
namespace textboundaries {

enum class Unit { Character, Word, Sentence, Line };

// A part of the text as a line edit shows it and moves over it: each
// control character (but tab) and line or paragraph separator as a space.
QString shownText(QStringView part);

struct Piece {
    qsizetype start = -1;
    qsizetype end = -1;
    bool isEmpty() const { return start >= end; }
};

// The next or previous caret stop from a position: a grapheme cluster of
// the text as a line edit shows it, where each control character is a
// space of its own (so CR LF is two stops).
qsizetype characterBoundary(QStringView text, qsizetype position, bool forward);

// The piece that holds the character at offset. At the text's end (offset
// equal to its length) that is the last word, sentence or line, and no
// character. Words and the gaps between them alternate as pieces; a
// sentence runs to the spaces after its full stop, question or exclamation
// mark, those spaces included; the line is the whole text.
// An empty Piece (start and end -1) where there is none.
Piece pieceAt(QStringView text, qsizetype offset, Unit unit);
// The piece just before or just after the piece at offset.
Piece pieceBefore(QStringView text, qsizetype offset, Unit unit);
Piece pieceAfter(QStringView text, qsizetype offset, Unit unit);

} // namespace textboundaries
