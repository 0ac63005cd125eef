// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

int clampedStart(int start, int length, int areaStart, int areaLength)
{
    const int last = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, last));
}

} // namespace

QPoint positionInside(const QRect& frame, const QRect& available)
{
    return {clampedStart(frame.x(), frame.width(), available.x(), available.width()),
            clampedStart(frame.y(), frame.height(), available.y(), available.height())};
}

void keepOnScreen(QWidget& window)
{
    // A window's pos() is where its frame goes, even before the platform has
    // put the frame around it.
    const QRect frame(window.pos(), window.frameGeometry().size());
    QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QPoint inside = positionInside(frame, screen->availableGeometry());
    if (inside != frame.topLeft()) window.move(inside);
}
