// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <algorithm>

// The direction of a text, as its first strong character outside isolates
// gives it (right to left for Hebrew or Arabic, else left to right), kept
// across edits: an edit after the deciding character changes nothing, and
// a text of digits only is looked at again only from where it changed, so
// typing at the end of ten million digits costs a character's look.
class TextDirection {
public:
    // The text changed from this position on.
    void changedFrom(qsizetype position) { changedFrom_ = std::min(changedFrom_, position); }
    bool isRightToLeft(QStringView text);

private:
    // The text's start known to hold no strong character and no isolate.
    qsizetype neutral_ = 0;
    // The deciding character and its direction, while known.
    qsizetype decidedAt_ = -1;
    bool rightToLeft_ = false;
    qsizetype changedFrom_ = 0;
};
