// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window of the given frame goes so that the user can see it: its
// own position when the whole frame lies inside the available area, else
// the nearest position that brings it inside (its size never changes). A
// frame larger than the area keeps its top left corner inside it.
QPoint positionInside(const QRect& frame, const QRect& available);

// Moves a top-level window inside the available area of the screen that
// holds its position (the primary screen when none does), as above.
void keepOnScreen(QWidget& window);
