// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_rules/letter_case.h"

namespace velirad {

// Folds case one UTF-16 unit at a time by fixed offsets, so a lowered string keeps its length and
// a prefix can be compared index by index.
char16_t toLowerCase(char16_t c) noexcept
{
    const auto shifted = [c](int by) { return static_cast<char16_t>(c + by); };
    if (c >= u'A' && c <= u'Z') return shifted(32);
    // 0xD7, the multiplication sign, sits among the capitals and has no small form.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return shifted(32);    // Latin-1
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return shifted(32); // Greek
    if (c >= 0x410 && c <= 0x42F) return shifted(32);               // Cyrillic А-Я
    // These lie 80 below their small forms, not 32: Ё, 0x401, becomes 0x451.
    if (c >= 0x400 && c <= 0x40F) return shifted(80);               // Cyrillic Ѐ-Џ
    return c;
}

std::u16string toLowerCase(std::u16string_view text)
{
    std::u16string lower(text);
    for (char16_t& c : lower) c = toLowerCase(c);
    return lower;
}

bool startsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) noexcept
{
    // Keeps text[i] in range below; an empty prefix matches every text.
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (toLowerCase(text[i]) != toLowerCase(prefix[i])) return false;
    return true;
}

} // namespace velirad
