// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal reader on any bytes: no crash, no read past the text, and
//  - spaces around an accepted text change nothing, and make nothing a number;
//  - the value is the correctly rounded one, as the C library reads the same
//    digits and exponent ("C" locale), and a leading minus only flips the sign.
#include "calc/numbers/decimal_reader.h"
#include "fuzz/exact_copy.h"
#include "tests/support/x87.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <string_view>

namespace {

// Equal bit for bit, so that a zero's sign counts.
bool sameBits(velirad::Extended a, velirad::Extended b)
{
    return a.signAndExponent() == b.signAndExponent() && a.significand() == b.significand();
}

// The text rewritten in the C reader's grammar, or nothing if it is not in ours.
bool canonical(std::string_view text, std::string& out)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t end = text.size();
    while (end > i && text[end - 1] == ' ') --end;
    out.assign("0");
    std::string_view body = text.substr(i, end - i);
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        out.insert(out.begin(), body[0]);
        body.remove_prefix(1);
    }
    std::size_t p = 0;
    while (p < body.size() && body[p] >= '0' && body[p] <= '9') out.push_back(body[p++]);
    const bool integerDigits = p > 0;
    bool separator = false;
    if (p < body.size() && body[p] == '.') {
        separator = true;
        out.push_back(body[p++]);
        while (p < body.size() && body[p] >= '0' && body[p] <= '9') out.push_back(body[p++]);
    }
    if (!integerDigits && !separator) return false;
    if (p < body.size() && (body[p] == 'e' || body[p] == 'E')) {
        ++p;
        std::string sign;
        if (p < body.size() && (body[p] == '+' || body[p] == '-')) sign = body[p++];
        long exponent = 0;
        while (p < body.size() && body[p] >= '0' && body[p] <= '9' && exponent < 500) exponent = exponent * 10 + (body[p++] - '0');
        out += "e" + sign + std::to_string(exponent);
    }
    return p == body.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ExactCopy copy(data, size);
    const std::string_view text = copy.text();

    const auto value = velirad::parseDecimal(text, '.');
    if (value && value->isInf()) std::abort();
    const auto spaced = velirad::parseDecimal("  " + std::string(text) + " ", '.');
    if (value.has_value() != spaced.has_value()) std::abort();
    if (value && !sameBits(*value, *spaced)) std::abort();

    std::string canonicalText;
    const bool inGrammar = canonical(text, canonicalText);
    if (value && !inGrammar) std::abort();
    if (inGrammar) {
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
        const long double reference = strtold_l(canonicalText.c_str(), nullptr, cLocale);
        if (std::isinf(reference)) {
            if (value) std::abort();
        } else if (!value || !sameBits(*value, velirad::x87::fromLongDouble(reference))) {
            std::abort();
        }
    }
    return 0;
}
