// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fields/field_set.h"
#include "calc/numbers/decimal_reader.h"
#include "calc/numbers/whole_reader.h"
#include "tests/support/extended_expectation.h"
#include "tests/support/memory_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ios>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace velirad {
namespace {

std::string randomBytes(std::mt19937& random, std::size_t length)
{
    // Mostly characters that numbers are made of, so that many texts get far
    // into the grammar before they fail.
    static constexpr char alphabet[] = "0123456789.+-eE $xX ,aF";
    std::string text(length, '\0');
    for (char& c : text) {
        const auto pick = random() % 4;
        c = pick == 0 ? static_cast<char>(random() % 256) : alphabet[random() % (sizeof alphabet - 1)];
    }
    return text;
}

// Whether a text is a decimal number by the grammar, told by a regular
// expression and the exponent rule, independently of the reader.
bool decimalByGrammar(const std::string& text)
{
    static const std::regex grammar(R"( *[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]*)([eE][+-]?([0-9]*))? *)");
    std::smatch match;
    if (!std::regex_match(text, match, grammar)) return false;
    // Exponent digits are taken until the exponent reaches 500; any left over
    // make the text not a number.
    const std::string digits = match[4];
    int exponent = 0;
    std::size_t taken = 0;
    while (taken < digits.size() && exponent < 500) exponent = exponent * 10 + (digits[taken++] - '0');
    return taken == digits.size();
}

std::optional<std::int32_t> wholeByGrammar(const std::string& text)
{
    static const std::regex grammar(R"( *([+-]?)(\$|x|X|0x|0X)?([0-9A-Fa-f]+))");
    std::smatch match;
    if (!std::regex_match(text, match, grammar)) return std::nullopt;
    const bool negative = match[1] == "-";
    const bool hexadecimal = match[2].matched;
    const std::string digits = match[3];
    if (!hexadecimal && digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const std::string significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    if (significant.size() > 10) return std::nullopt;
    const unsigned long long magnitude = significant.empty() ? 0 : std::stoull(significant, nullptr, hexadecimal ? 16 : 10);
    if (hexadecimal) {
        if (magnitude > 0xFFFF'FFFFull) return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(negative ? 0ull - magnitude : magnitude);
        return static_cast<std::int32_t>(bits);
    }
    if (magnitude > (negative ? 2147483648ull : 2147483647ull)) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude));
}

TEST(BadInput, AnyBytesReadAsANumberOrOne)
{
    std::mt19937 random(20261222);
    ReadingDigest digest;
    int numbers = 0;
    for (int i = 0; i < 50000; ++i) {
        const std::string text = randomBytes(random, random() % 24);
        const auto value = parseDecimal(text, '.');
        digest.add(value);
        // Short texts cannot leave the range: the grammar alone decides.
        ASSERT_EQ(value.has_value(), decimalByGrammar(text)) << '"' << text << '"';
        if (value) {
            ++numbers;
#if VELIRAD_HAS_X87_READER
            // The C library reads the same value, except where the text has no
            // digit before its exponent ("." and "-.e5" read as zero).
            const bool digitless = text.find_first_of("0123456789") > text.find_first_of("eE");
            if (digitless) {
                ASSERT_TRUE(value->isZero()) << '"' << text << '"';
            } else {
                ASSERT_EQ(*value, *cLibraryReading(text)) << '"' << text << '"';
            }
#endif
            EXPECT_TRUE(sameBits(readDecimal(text, '.'), *value));
        } else {
            EXPECT_TRUE(sameBits(readDecimal(text, '.'), Extended::fromInt32(1))) << '"' << text << '"';
        }
        const auto whole = wholeByGrammar(text);
        ASSERT_EQ(parseWhole(text), whole) << '"' << text << '"';
        EXPECT_EQ(readWhole(text), whole.value_or(1)) << '"' << text << '"';
    }
    EXPECT_GT(numbers, 1000) << "the texts should often be numbers";
    EXPECT_EQ(digest.value(), 0x2A7C8AEA77B178F5u) << "the digest of the same readings on x86-64: " << std::hex << digest.value();
}

TEST(BadInput, AnyBytesInAnyFieldEndThePassWithResultsOrAReport)
{
    const std::vector<std::string> faults = {"Floating point division by zero.",
                                             "Invalid floating point operation.", "Floating point overflow."};
    std::mt19937 random(7);
    MemoryForm form;
    int faulted = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto& target = fieldStartupTexts[random() % fieldStartupTexts.size()];
        form.clearReports();
        form.resetCounters();
        form.edit(target.name, randomBytes(random, random() % 12));
        ASSERT_LE(form.deepestNesting(), 7);
        ASSERT_LE(form.reports().size(), 7u);
        for (const std::string& report : form.reports())
            ASSERT_NE(std::find(faults.begin(), faults.end(), report), faults.end()) << report;
        if (!form.reports().empty()) {
            ++faulted;
            continue;
        }
        if (form.passesRun() == 0) continue; // the same text again: nothing ran
        // Without a fault the results are those of the texts now shown: a
        // further pass over them finds everything in place.
        MemoryForm again(form.fields().texts());
        again.clickButton1();
        ASSERT_TRUE(again.reports().empty());
        ASSERT_EQ(again.fields().texts(), form.fields().texts()) << "after writing \"" << target.name << '"';
        ASSERT_EQ(again.passesRun(), 1);
    }
    EXPECT_GT(faulted, 0);
    EXPECT_LT(faulted, 3000);
}

TEST(BadInput, MillionCharacterFieldsAreReadWhole)
{
    const std::size_t million = 1'000'000;
    EXPECT_EQ(parseDecimal(std::string(million, '7'), '.'), std::nullopt); // beyond the range
    EXPECT_TRUE(isExpected(parseDecimal("0." + std::string(million, '0') + "5E500", '.'), expected(0.0L, 0x0000, 0x0000000000000000)));
    EXPECT_TRUE(isExpected(parseDecimal(std::string(million, ' ') + "0.94" + std::string(million, ' '), '.'), expected(0.94L, 0x3FFE, 0xF0A3D70A3D70A3D7)));
    EXPECT_TRUE(isExpected(parseDecimal("1." + std::string(million, '0'), '.'), expected(1.0L, 0x3FFF, 0x8000000000000000)));
    EXPECT_TRUE(isExpected(parseDecimal(std::string(million, '0') + "15.5", '.'), expected(15.5L, 0x4002, 0xF800000000000000)));
    EXPECT_EQ(parseDecimal(std::string(million, '1') + "x", '.'), std::nullopt);
    EXPECT_EQ(parseWhole(std::string(million, '0') + "2000"), 2000);
    EXPECT_EQ(parseWhole(std::string(million, ' ') + "2000"), 2000);

    MemoryForm form;
    form.edit(field::most, "15.5" + std::string(million, '0'));
    EXPECT_EQ(form.text(field::Edit1), "2.53");
    form.edit(field::most, "15." + std::string(million, '5'));
    EXPECT_EQ(form.text(field::Edit1), "2.52");
    EXPECT_TRUE(form.reports().empty());
}

} // namespace
} // namespace velirad
