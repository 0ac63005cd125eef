// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <string>

// Writes text as UTF-8 into out, over what out held, in out's own storage
// while it is large enough: a long field's text converted again after each
// key costs no second buffer. A lone surrogate becomes "?", as Qt's own
// conversion makes it.
void assignUtf8(std::string& out, QStringView text);
