// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-number reader on any bytes: no crash, no read past the text, and
//  - leading spaces change nothing, a trailing space makes it not a number;
//  - a plain decimal text reads as std::from_chars reads it, when in range.
#include "calc/numbers/whole_reader.h"
#include "fuzz/exact_copy.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ExactCopy copy(data, size);
    const std::string_view text = copy.text();

    const auto value = velirad::parseWhole(text);
    if (velirad::parseWhole("   " + std::string(text)) != value) std::abort();
    if (velirad::parseWhole(std::string(text) + " ")) std::abort();
    if (velirad::readWhole(text) != value.value_or(1)) std::abort();

    std::string_view digits = text;
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
        while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
        std::int64_t magnitude = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
        const bool inRange = ec == std::errc{} && end == digits.data() + digits.size()
            && (negative ? magnitude <= 2147483648 : magnitude <= 2147483647);
        if (inRange != value.has_value()) std::abort();
        if (inRange && *value != (negative ? -magnitude : magnitude)) std::abort();
    }
    return 0;
}
