// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

// Runs the event loop until nothing is left to do: a keystroke's passes,
// the writes and the repaints they asked for, in as many rounds as asked.
inline void settle(int rounds = 2)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}
