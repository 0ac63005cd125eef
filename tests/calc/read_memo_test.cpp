// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fields/field_set.h"
#include "calc/handlers/read_memo.h"
#include "calc/numbers/decimal_reader.h"
#include "calc/numbers/whole_reader.h"
#include "tests/support/memory_form.h"

#include <gtest/gtest.h>

#include <string>

namespace velirad {
namespace {

std::string longText(char digit, std::size_t length) { return "1." + std::string(length, digit); }

// A memo answers for the very text it read, and reads again whatever
// differs: another text of the same length, another separator, another field.
TEST(ReadMemo, ReadsAgainWhenTheTextOrTheSeparatorDiffers)
{
    MemoryFieldSet fields;
    ReadMemoScope scope;
    ReadMemo& memo = scope.memo();
    const std::string first = longText('5', 100), second = longText('7', 100);
    fields.setText(field::most, first);
    EXPECT_EQ(memo.decimal(fields, field::most, '.'), readDecimal(first, '.'));
    EXPECT_EQ(memo.decimal(fields, field::most, '.'), readDecimal(first, '.'));
    fields.setText(field::most, second);
    EXPECT_EQ(memo.decimal(fields, field::most, '.'), readDecimal(second, '.'));
    EXPECT_EQ(memo.decimal(fields, field::most, ','), Extended::fromInt32(1)) << "not a number with a comma separator";
    fields.setText(field::koleso, first);
    EXPECT_EQ(memo.decimal(fields, field::koleso, '.'), readDecimal(first, '.'));

    const std::string engine = std::string(100, '0') + "2000";
    fields.setText(field::dvig, engine);
    EXPECT_EQ(memo.whole(fields, field::dvig), 2000);
    fields.setText(field::dvig, engine + "0");
    EXPECT_EQ(memo.whole(fields, field::dvig), 20000);
    EXPECT_EQ(memo.decimal(fields, field::dvig, '.'), Extended::fromInt32(20000)) << "the two readers keep their own values";

    // The same field at the same revision, in another field set.
    EXPECT_EQ(memo.decimal(fields, field::most, '.'), readDecimal(second, '.'));
    MemoryFieldSet other;
    other.setText(field::most, second);
    other.setText(field::most, first);
    ASSERT_EQ(other.revision(field::most), fields.revision(field::most));
    EXPECT_EQ(memo.decimal(other, field::most, '.'), readDecimal(first, '.'));
}

// A nested pass's scope ending must not end the outer pass's memo: the
// next nested pass still reads through the outermost one. (The address is
// taken before, as memo() answers with whichever memo is active.)
TEST(ReadMemo, NestedScopesShareTheOutermostMemo)
{
    ReadMemoScope outer;
    ReadMemo* const outermost = &outer.memo();
    {
        ReadMemoScope inner;
        EXPECT_EQ(&inner.memo(), outermost);
    }
    ReadMemoScope again;
    EXPECT_EQ(&again.memo(), outermost);
}

// Keystrokes over long texts give what one pass over the final texts gives.
TEST(ReadMemo, LongTextsComputeAsOnePassOverTheTexts)
{
    MemoryForm form;
    const std::pair<std::string_view, std::string> edits[] = {
        {field::most, "15.5" + std::string(3000, '0') + "1"},
        {field::kpp3, "1.71" + std::string(3000, '3')},
        {field::z1, "18." + std::string(3000, '9')},
        {field::dvig, std::string(3000, '0') + "3000"},
        {field::koleso, "0.94" + std::string(3000, '4')},
        {field::most, "15.6" + std::string(3000, '0') + "1"},
    };
    for (const auto& [name, text] : edits) {
        form.edit(name, text);
        ASSERT_TRUE(form.reports().empty());
        MemoryForm once(form.fields().texts());
        once.clickButton1();
        EXPECT_EQ(once.fields().texts(), form.fields().texts()) << "after editing " << name;
        EXPECT_EQ(once.passesRun(), 1);
        EXPECT_NE(form.text(field::Edit4), "1") << "the speeds were worked out";
    }
}

} // namespace
} // namespace velirad
