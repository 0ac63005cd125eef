// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_placement.h"

#include "window_rules/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint positionInside(const QRect& frame, const QRect& available)
{
    const velirad::layout::Rect inside = velirad::positionInside(
        {frame.x(), frame.y(), frame.width(), frame.height()},
        {available.x(), available.y(), available.width(), available.height()});
    return {inside.x, inside.y};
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
