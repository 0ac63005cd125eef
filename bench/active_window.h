// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>
#include <QWidget>

#include <cstdio>

// Shows a window on the display and waits until it is the active one, as
// the window a user works in is; a window that does not become active is
// said on the error output, as the figures then miss the focus's costs.
inline void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) std::fprintf(stderr, "the window did not become active\n");
}
