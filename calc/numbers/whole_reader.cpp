// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/whole_reader.h"

#include "calc/numbers/character_runs.h"

namespace velirad {
namespace {

constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

constexpr int hexDigit(char c) noexcept
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Skips the prefix of a hexadecimal number ("$", "x", "X", "0x" or "0X")
// and says whether there was one.
bool skipHexadecimalPrefix(const char*& p, const char* end) noexcept
{
    if (p != end && (*p == '$' || *p == 'x' || *p == 'X')) {
        ++p;
        return true;
    }
    if (end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        p += 2;
        return true;
    }
    return false;
}

// Hexadecimal digits to the end, at most 32 bits, as a two's complement
// value (negated when the sign says so).
std::optional<std::int32_t> hexadecimalValue(const char* p, const char* end, bool negative) noexcept
{
    std::uint64_t magnitude = 0;
    for (; p != end; ++p) {
        const int digit = hexDigit(*p);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * 16 + static_cast<unsigned>(digit);
        if (magnitude > 0xFFFF'FFFFu) return std::nullopt;
    }
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

// Decimal digits to the end, within a signed 32-bit integer.
std::optional<std::int32_t> decimalValue(const char* p, const char* end, bool negative) noexcept
{
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t magnitude = 0;
    for (; p != end; ++p) {
        if (!isDigit(*p)) return std::nullopt;
        magnitude = magnitude * 10 + static_cast<unsigned>(*p - '0');
        if (magnitude > limit) return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

std::optional<std::int32_t> parseWhole(std::string_view text) noexcept
{
    const char* p = text.data();
    const char* const end = p + text.size();
    p = runs::skipRun(p, end, ' ');
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const bool hexadecimal = skipHexadecimalPrefix(p, end);
    if (p == end) return std::nullopt;
    p = runs::skipRun(p, end, '0'); // leading zeros add nothing
    return hexadecimal ? hexadecimalValue(p, end, negative) : decimalValue(p, end, negative);
}

std::int32_t readWhole(std::string_view text) noexcept
{
    return parseWhole(text).value_or(1);
}

} // namespace velirad
