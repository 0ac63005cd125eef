// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/platform/layout_scale.h"

#include "win/platform/wide_text.h"

namespace layout_scale {

// Makes the layout's font for the scale's dots per inch; the caller must delete it.
HFONT Scale::createFont() const
{
    // Negative asks for the character height, not the cell height: 8 points give -11 at 96 and -16
    // at 144.
    const int height = -MulDiv(velirad::layout::fontPoints, static_cast<int>(dpi), 72);
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       wide_text::toWide(velirad::layout::fontFamily).c_str());
}

} // namespace layout_scale
