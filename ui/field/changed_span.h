// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The part of a text that the insertions and removals of one edit touched,
// with what that part held before, so that the edit can tell whether the
// text came out with the same characters without keeping a copy of the
// whole text. A removal hands over the removed characters (the undo history
// holds them anyway), so removing a long run copies nothing more.
class ChangedSpan {
public:
    // Before text gets `inserted` characters at position.
    void inserting(const QString& text, qsizetype position, qsizetype inserted);
    // Before text loses `removed` at position.
    void removing(const QString& text, qsizetype position, const QString& removed);
    // Whether text, after the edit, has the characters it had before.
    bool unchanged(const QString& text) const;
    void clear();

private:
    // Widens the span to take in [from, to) of the present text.
    void cover(const QString& text, qsizetype from, qsizetype to);

    bool active_ = false;
    // The span is [start_, end_) in the present text and held before_.
    qsizetype start_ = 0;
    qsizetype end_ = 0;
    QString before_;
};
