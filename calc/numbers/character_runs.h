// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// Skipping runs of characters eight at a time, so that texts of a million
// digits or spaces cost about what reading their bytes does.
namespace velirad::runs {

inline std::uint64_t eightBytes(const char* p) noexcept
{
    std::uint64_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    return bytes;
}

constexpr std::uint64_t eachByte(unsigned char c) noexcept { return 0x0101010101010101u * c; }

// All eight are '0' to '9': the high nibbles are 3, and adding 6 to each
// byte carries into no high nibble.
inline bool eightDigits(std::uint64_t bytes) noexcept
{
    return ((bytes & eachByte(0xF0)) | (((bytes + eachByte(0x06)) & eachByte(0xF0)) >> 4)) == eachByte(0x33);
}

// The first character at or after p that is not a decimal digit, or end.
inline const char* skipDigits(const char* p, const char* end) noexcept
{
    while (end - p >= 8 && eightDigits(eightBytes(p))) p += 8;
    while (p != end && *p >= '0' && *p <= '9') ++p;
    return p;
}

// The first character at or after p that is not c, or end.
inline const char* skipRun(const char* p, const char* end, char c) noexcept
{
    const std::uint64_t run = eachByte(static_cast<unsigned char>(c));
    while (end - p >= 8 && eightBytes(p) == run) p += 8;
    while (p != end && *p == c) ++p;
    return p;
}

// The text without the run of c it begins with.
inline std::string_view withoutLeading(std::string_view text, char c) noexcept
{
    const char* first = skipRun(text.data(), text.data() + text.size(), c);
    return text.substr(static_cast<std::size_t>(first - text.data()));
}

} // namespace velirad::runs
