// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// The UTF-16 rule every field keeps: a character beyond the first 65,536
// is two code units, a surrogate pair, and no caret, selection end,
// deletion or first shown position ever falls between its halves.
namespace velirad::utf16 {

constexpr bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Whether the position lies between the two halves of a pair.
constexpr bool splitsAPair(std::u16string_view text, std::size_t position)
{
    return position > 0 && position < text.size() && isLowSurrogate(text[position]) && isHighSurrogate(text[position - 1]);
}

// The position one character before or after the position (at most the
// text's size), a pair being one character.
constexpr std::size_t previousCharacter(std::u16string_view text, std::size_t position)
{
    if (position == 0) return 0;
    --position;
    return splitsAPair(text, position) ? position - 1 : position;
}
constexpr std::size_t nextCharacter(std::u16string_view text, std::size_t position)
{
    if (position >= text.size()) return text.size();
    ++position;
    return splitsAPair(text, position) ? position + 1 : position;
}

} // namespace velirad::utf16
