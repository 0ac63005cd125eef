// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fields/field_set.h"
#include "tests/support/memory_form.h"
#include "calc/numbers/decimal_reader.h"
#include "calc/numbers/whole_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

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

TEST(BadInput, AnyBytesReadAsANumberOrOne)
{
    std::mt19937 random(20261222);
    for (int i = 0; i < 50000; ++i) {
        const std::string text = randomBytes(random, random() % 24);
        const long double value = readDecimal(text, '.');
        EXPECT_TRUE(std::isfinite(value)) << text;
        const auto spaced = parseDecimal("  " + text + "  ", '.');
        const auto plain = parseDecimal(text, '.');
        ASSERT_EQ(spaced.has_value(), plain.has_value()) << text;
        if (plain) {
            EXPECT_EQ(*spaced, *plain) << text;
        }
        (void)readWhole(text);
    }
}

TEST(BadInput, AnyBytesInAnyFieldEndThePassWithResultsOrAReport)
{
    std::mt19937 random(7);
    MemoryForm form;
    for (int i = 0; i < 3000; ++i) {
        const auto& target = fieldStartupTexts[random() % fieldStartupTexts.size()];
        form.clearReports();
        form.resetCounters();
        form.edit(target.name, randomBytes(random, random() % 12));
        ASSERT_LE(form.deepestNesting(), 7);
        ASSERT_LE(form.reports().size(), 7u);
    }
}

TEST(BadInput, MillionCharacterFieldsAreReadWhole)
{
    const std::size_t million = 1'000'000;
    EXPECT_EQ(parseDecimal(std::string(million, '7'), '.'), std::nullopt); // beyond the range
    EXPECT_EQ(parseDecimal("0." + std::string(million, '0') + "5E500", '.'), 0.0L);
    EXPECT_EQ(parseDecimal(std::string(million, ' ') + "0.94" + std::string(million, ' '), '.'), 0.94L);
    EXPECT_EQ(parseDecimal("1." + std::string(million, '0'), '.'), 1.0L);
    EXPECT_EQ(parseDecimal(std::string(million, '0') + "15.5", '.'), 15.5L);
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
