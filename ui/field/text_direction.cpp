// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field/text_direction.h"

#include <QChar>

#include <limits>

namespace {

// Finds a text's direction from its first strong character and remembers where that was. The
// answer comes from memory while the changes reported since the last call lie after the deciding
// character; otherwise the scan resumes at the end of the known neutral start or at the first
// change, whichever comes earlier. The text itself is not compared, so an edit must be reported
// through changedFrom before the direction is asked for again.
enum class Kind { Neutral, LeftToRight, RightToLeft, Isolate };

Kind kindOf(QChar::Direction direction)
{
    switch (direction) {
    case QChar::DirL: return Kind::LeftToRight;
    case QChar::DirR:
    case QChar::DirAL: return Kind::RightToLeft;
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI: return Kind::Isolate;
    default: return Kind::Neutral;
    }
}

} // namespace

bool TextDirection::isRightToLeft(QStringView text)
{
    if (decidedAt_ >= 0 && decidedAt_ < changedFrom_ && decidedAt_ < text.size()) {
        changedFrom_ = std::numeric_limits<qsizetype>::max();
        return rightToLeft_;
    }
    // With neutral_ at 10 and a change at 4, the scan starts at 4: characters 0 to 3 are still
    // known.
    qsizetype at = std::min(neutral_, changedFrom_);
    changedFrom_ = std::numeric_limits<qsizetype>::max();
    decidedAt_ = -1;
    const qsizetype length = text.size();
    while (at < length) {
        char32_t c = text[at].unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(c) && at + 1 < length && text[at + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[at], text[at + 1]);
            width = 2;
        }
        const Kind kind = kindOf(QChar::direction(c));
        if (kind == Kind::Neutral) {
            at += width;
            continue;
        }
        neutral_ = at;
        // Qt skips what isolates enclose. decidedAt_ stays -1, so the next call asks again from
        // here.
        if (kind == Kind::Isolate) return text.mid(at).isRightToLeft();
        decidedAt_ = at;
        rightToLeft_ = kind == Kind::RightToLeft;
        return rightToLeft_;
    }
    neutral_ = length;
    return false;
}
