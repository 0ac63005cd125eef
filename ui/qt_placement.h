// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// The placement rule of window_rules/placement.h over Qt's rectangles.
QPoint positionInside(const QRect& frame, const QRect& available);

// Moves a top-level window inside the available area of the screen that
// holds its position (the primary screen when none does), by that rule.
void keepOnScreen(QWidget& window);
