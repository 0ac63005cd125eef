// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_boundaries/text_boundaries.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace textboundaries {
namespace {

// Grapheme clusters are short: the boundary next to a position is found in
// a window around it, never by scanning the whole text.
constexpr qsizetype graphemeWindow = 64;

// Either half of a surrogate pair gives the whole character, so callers may step by code unit; a
// half without its partner comes back as its own value.
char32_t codePointAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i + 1]);
    if (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()) return QChar::surrogateToUcs4(text[i - 1], c);
    return c.unicode();
}

// Marks count as letters so that a combining accent does not split its word.
bool isLetter(char32_t c) { return QChar::isLetter(c) || QChar::isMark(c); }
bool isDigit(char32_t c) { return QChar::isNumber(c); }
bool isWordCharacter(char32_t c) { return isLetter(c) || isDigit(c) || c == u'_'; }

// Whether the character at i belongs to a word: a letter, digit or
// underscore, or a point, comma or apostrophe that joins two digits
// ("6.55", "1,5") or a point or apostrophe that joins two letters.
bool inWord(QStringView text, qsizetype i)
{
    const char32_t c = codePointAt(text, i);
    if (isWordCharacter(c)) return true;
    // A joiner needs a neighbour on both sides, so a full stop that ends the text stays outside
    // the word.
    if (i == 0 || i + 1 >= text.size()) return false;
    const char32_t before = codePointAt(text, i - 1);
    const char32_t after = codePointAt(text, i + 1);
    switch (c) {
    case u'.': case u'\'': case u'\u2019':
        return (isDigit(before) && isDigit(after)) || (isLetter(before) && isLetter(after));
    case u',': case u';':
        return isDigit(before) && isDigit(after);
    default:
        return false;
    }
}

bool isSentenceEnd(QChar c)
{
    switch (c.unicode()) {
    case u'.': case u'!': case u'?': case u'\u2026': case u'\u203C': case u'\u2047': case u'\u2048': case u'\u2049':
        return true;
    default:
        return false;
    }
}

bool isSpace(QChar c) { return c.isSpace() || c.unicode() < 0x20; }

// Whether a sentence starts at p (0 < p < length): a character that is no
// space, after spaces that follow the end of a sentence.
bool sentenceStartsAt(QStringView text, qsizetype p)
{
    // In "Hi.  Go", p = 5 is the G: q backs over the spaces from 4 to 3, and text[2] is the full
    // stop, so a sentence starts at 5.
    if (isSpace(text[p]) || !isSpace(text[p - 1])) return false;
    qsizetype q = p - 1;
    while (q > 0 && isSpace(text[q - 1])) --q;
    // Reaching q = 0 means only spaces come before p; they belong to the first sentence and do not
    // start a new one.
    return q > 0 && isSentenceEnd(text[q - 1]);
}

// Grows both ways while the neighbours agree with the character at offset on being in a word, so a
// run of spaces or punctuation is a piece too. In "at 6.55 km", offset 4 is the joining point and
// gives 3 to 7.
Piece wordAt(QStringView text, qsizetype offset)
{
    const bool word = inWord(text, offset);
    qsizetype start = offset;
    while (start > 0 && inWord(text, start - 1) == word) --start;
    qsizetype end = offset + 1;
    while (end < text.size() && inWord(text, end) == word) ++end;
    return {start, end};
}

// Walks back to a sentence start or 0, and forward to the next start or the text's end, which
// leaves the spaces between with the earlier sentence: "Hi. Go" at offset 1 gives 0 to 4.
Piece sentenceAt(QStringView text, qsizetype offset)
{
    qsizetype start = offset;
    while (start > 0 && !sentenceStartsAt(text, start)) --start;
    qsizetype end = offset + 1;
    while (end < text.size() && !sentenceStartsAt(text, end)) ++end;
    return {start, end};
}

Piece characterAt(QStringView text, qsizetype offset)
{
    // The offset may lie inside a cluster, so the end is found first and the start by stepping
    // back from it: for an "e" and a combining accent, offset 1 gives 0 to 2.
    const qsizetype end = characterBoundary(text, offset, true);
    return {characterBoundary(text, end, false), end};
}

// The piece holding the character at offset, 0 <= offset < length.
Piece holding(QStringView text, qsizetype offset, Unit unit)
{
    switch (unit) {
    case Unit::Character: return characterAt(text, offset);
    case Unit::Word: return wordAt(text, offset);
    case Unit::Sentence: return sentenceAt(text, offset);
    case Unit::Line: break;
    }
    return {0, text.size()};
}

} // namespace

// Each replacement is one code unit for one, so positions in the result match those in part;
// characterBoundary relies on this.
QString shownText(QStringView part)
{
    QString shown = part.toString();
    for (QChar& c : shown) {
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return shown;
}

qsizetype characterBoundary(QStringView text, qsizetype position, bool forward)
{
    // With nowhere to go in the given direction, or a position outside the text, the position
    // comes back unchanged.
    if (forward ? position < 0 || position >= text.size() : position <= 0 || position > text.size()) return position;
    // Position 100 of a long text is searched in units 36 to 164, where it is 64; adding start to
    // the result turns it back into a position in the text.
    const qsizetype start = std::max<qsizetype>(0, position - graphemeWindow);
    const qsizetype end = std::min(text.size(), position + graphemeWindow);
    const QString window = shownText(text.mid(start, end - start));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.setPosition(position - start);
    const qsizetype found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    // When the finder reports no boundary, the window's edge is the answer, so the caret still
    // moves.
    if (found < 0) return forward ? end : start;
    return start + found;
}

Piece pieceAt(QStringView text, qsizetype offset, Unit unit)
{
    if (offset < 0 || offset > text.size() || text.isEmpty()) return {};
    if (offset == text.size()) return unit == Unit::Character ? Piece{} : holding(text, offset - 1, unit);
    return holding(text, offset, unit);
}

Piece pieceBefore(QStringView text, qsizetype offset, Unit unit)
{
    if (offset < 0 || offset > text.size() || text.isEmpty()) return {};
    // At the text's end there is no character piece to step back from, so the offset itself serves
    // as the start: in "ab", offset 2 gives 1 to 2.
    const qsizetype start = offset == text.size() && unit == Unit::Character ? offset : pieceAt(text, offset, unit).start;
    return start > 0 ? holding(text, start - 1, unit) : Piece{};
}

Piece pieceAfter(QStringView text, qsizetype offset, Unit unit)
{
    const Piece at = pieceAt(text, offset, unit);
    // Pieces of a unit touch, so at.end is the first position of the next one; a piece that
    // reaches the text's end has none after it.
    return !at.isEmpty() && at.end < text.size() ? holding(text, at.end, unit) : Piece{};
}

} // namespace textboundaries
