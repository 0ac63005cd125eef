// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/decimal_reader.h"
#include "calc/numbers/number_writer.h"
#include "tests/support/extended_expectation.h"
#include "tests/support/memory_form.h"
#include "tests/support/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace velirad {
namespace {

struct CommaSeparator : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    std::string do_grouping() const override { return "\3"; }
};

// Runs the calculation under a process locale that writes "0,94", as the
// window does once Qt has called setlocale for a Russian user.
class CommaLocale : public testing::Test {
protected:
    void SetUp() override
    {
        // The POSIX name, then the Windows ones.
        const char* found = nullptr;
        for (const char* name : {"ru_RU.UTF-8", "Russian_Russia.1251", "ru-RU"})
            if ((found = std::setlocale(LC_ALL, name))) break;
        ASSERT_NE(found, nullptr) << "no Russian locale; on Debian the README's test command generates ru_RU.UTF-8";
#ifdef __EMSCRIPTEN__
        // Emscripten's C library takes any locale's name but keeps the C
        // locale's conventions.
        if (*std::localeconv()->decimal_point != ',')
            GTEST_SKIP() << "the C library of this WebAssembly build has no locale with a decimal comma";
#endif
        ASSERT_EQ(*std::localeconv()->decimal_point, ',');
        previous_ = std::locale::global(std::locale(std::locale::classic(), new CommaSeparator));
    }
    void TearDown() override
    {
        std::locale::global(previous_);
        std::setlocale(LC_ALL, "C");
    }

private:
    std::locale previous_;
};

TEST_F(CommaLocale, ResultsAreThoseOfTheCLocale)
{
    MemoryForm form;
    form.clickButton1();
    EXPECT_EQ(form.text(field::z1_z2), "1.38");
    EXPECT_EQ(form.text(field::Edit4), "16.56");
    form.edit(field::koleso, "0,94");
    EXPECT_EQ(form.text(field::Edit4), "17.62");
    form.edit(field::koleso, "1e-3");
    EXPECT_EQ(form.text(field::Edit4), "0.02");

    EXPECT_TRUE(isExpected(parseDecimal("1234.5e-1000", '.'), expected(1234.5e-1000L, 0x330F, 0xA232CDB360479359)));
    EXPECT_TRUE(isExpected(parseDecimal("1e-4940", '.'), expected(1e-4940L, 0x0000, 0x0000000663278E62)));
    EXPECT_EQ(writeNumber(1.5e-7, '.'), "1.5E-7");
    EXPECT_EQ(writeNumber(1234567.25, '.'), "1234567.25");
}

} // namespace
} // namespace velirad
