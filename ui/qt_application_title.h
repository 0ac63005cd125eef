// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The title a program gets when it sets none, the window rule of
// window_rules/application_title.h over Qt's strings: its executable's
// file name up to the first full stop, every letter after the first in
// lower case.
QString applicationTitle(const QString& executablePath);
