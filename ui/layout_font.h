// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows ask for "MS Sans Serif" at 8 points, the face they were laid
// out in. Where it is missing, faces of about its width stand in before the
// system's default sans serif, which is wide enough to make captions overlap.
void installLayoutFontSubstitutes();
