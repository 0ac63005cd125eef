// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_rules/window_layout.h"

namespace velirad {

// Where a window of the given frame goes so that the user can see it: its
// own position when the whole frame lies inside the available area, else
// the nearest position that brings it inside (its size never changes). A
// frame larger than the area keeps its top left corner inside it.
layout::Rect positionInside(layout::Rect frame, layout::Rect available);

} // namespace velirad
