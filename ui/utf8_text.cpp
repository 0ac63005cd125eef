// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/utf8_text.h"

#include <utility>

namespace {

constexpr char32_t replacement = u'?';

// The code point at text[i], not ASCII, and how many code units it takes.
std::pair<char32_t, qsizetype> codePointAt(const char16_t* text, qsizetype size, qsizetype i)
{
    const char16_t unit = text[i];
    if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(text[i + 1]))
        return {QChar::surrogateToUcs4(unit, text[i + 1]), 2};
    if (QChar::isSurrogate(unit)) return {replacement, 1};
    return {unit, 1};
}

std::size_t utf8Length(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

} // namespace

void assignUtf8(std::string& out, QStringView text)
{
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    std::size_t bytes = 0;
    for (qsizetype i = 0; i < size;) {
        if (units[i] < 0x80) {
            ++bytes;
            ++i;
            continue;
        }
        const auto [c, taken] = codePointAt(units, size, i);
        bytes += utf8Length(c);
        i += taken;
    }
    // Growing a long text by a character or two should not move it each
    // time; a text that became much shorter gives its storage back.
    if (bytes > out.capacity()) out.reserve(bytes + bytes / 16);
    out.resize(bytes);
    if (out.capacity() > 2 * bytes + 4096) out.shrink_to_fit();
    char* at = out.data();
    for (qsizetype i = 0; i < size;) {
        if (units[i] < 0x80) {
            *at++ = static_cast<char>(units[i++]);
            continue;
        }
        const auto [c, taken] = codePointAt(units, size, i);
        i += taken;
        if (c < 0x80) {
            *at++ = static_cast<char>(c);
            continue;
        }
        if (c < 0x800) {
            *at++ = static_cast<char>(0xC0 | (c >> 6));
        } else {
            if (c < 0x10000) {
                *at++ = static_cast<char>(0xE0 | (c >> 12));
            } else {
                *at++ = static_cast<char>(0xF0 | (c >> 18));
                *at++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            }
            *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        *at++ = static_cast<char>(0x80 | (c & 0x3F));
    }
}
