// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace velirad {

// Clipboards both programs are given, and the text each must leave in a
// field whose whole text was selected: byte-order marks in front, however
// many, are dropped; one inside the text is kept.
struct ClipboardPaste {
    const char* name;
    std::u16string_view clipboard;
    std::u16string_view field;
};

inline constexpr ClipboardPaste clipboardPastes[] = {
    {"one mark", u"\uFEFF3.5", u"3.5"},
    {"two marks", u"\uFEFF\uFEFF3.5", u"3.5"},
    {"three marks, a cell", u"\uFEFF\uFEFF\uFEFF3.5\r\n", u"3.5"},
    {"a mark inside", u"3\uFEFF.5", u"3\uFEFF.5"},
};

} // namespace velirad
