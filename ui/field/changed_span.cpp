// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field/changed_span.h"

// Edits are merged into one span [start_, end_) of the present text, with before_ holding what
// stood there before the first of them; text must be as it was before this insertion, since
// cover() slices it by the old positions.
void ChangedSpan::inserting(const QString& text, qsizetype position, qsizetype inserted)
{
    cover(text, position, position);
    end_ += inserted;
}

void ChangedSpan::removing(const QString& text, qsizetype position, const QString& removed)
{
    if (!active_) {
        active_ = true;
        start_ = end_ = position;
        before_ = removed;
        return;
    }
    cover(text, position, position + removed.size());
    end_ -= removed.size();
}

bool ChangedSpan::unchanged(const QString& text) const
{
    // Replacing "1" at 0 by "1" leaves before_ "1" and the span [0, 1), so it counts as unchanged;
    // here text is the one after the edits.
    return !active_ || (before_.size() == end_ - start_ && QStringView(text).sliced(start_, end_ - start_) == before_);
}

void ChangedSpan::clear()
{
    active_ = false;
    before_.clear();
}

// What lies between the span and [from, to) is untouched so far, the same
// in the present text as before.
void ChangedSpan::cover(const QString& text, qsizetype from, qsizetype to)
{
    if (!active_) {
        active_ = true;
        start_ = from;
        end_ = to;
        before_ = text.sliced(from, to - from);
        return;
    }
    if (from < start_) {
        // The untouched gap is copied before start_ moves, because its length is measured from the
        // old start_.
        before_.prepend(QStringView(text).sliced(from, start_ - from));
        start_ = from;
    }
    if (to > end_) {
        before_.append(QStringView(text).sliced(end_, to - end_));
        end_ = to;
    }
}
