// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_application_title.h"

#include "window_rules/application_title.h"

// Passes the path to the window rule as UTF-16 and brings the result back the same way, with no
// locale-dependent encoding between.
QString applicationTitle(const QString& executablePath)
{
    return QString::fromStdU16String(velirad::applicationTitle(executablePath.toStdU16String()));
}
