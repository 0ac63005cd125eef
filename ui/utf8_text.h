// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// The core's UTF-8 text (a field's text, a field's name) as Qt's.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Writes text as UTF-8 into out, over what out held, in out's own storage
// while it is large enough: a long field's text converted again after each
// key costs no second buffer. A lone surrogate becomes "?", as Qt's own
// conversion makes it.
void assignUtf8(std::string& out, QStringView text);
