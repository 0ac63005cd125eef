// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/arithmetic/hundredths.h"
#include "calc/extended/double_bits.h"
#include "calc/numbers/decimal_reader.h"
#include "calc/numbers/number_writer.h"
#include "tests/support/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace velirad {
namespace {

struct WriteCase {
    const char* name;
    double value;
    const char* text;
};

void PrintTo(const WriteCase& row, std::ostream* out) { *out << '"' << row.text << '"'; }

// Rows are named for what they hold, in the test program's output as in ctest's.
std::string rowName(const testing::TestParamInfo<WriteCase>& row) { return row.param.name; }

class NumberWriter : public testing::TestWithParam<WriteCase> {};

TEST_P(NumberWriter, WritesFifteenSignificantDigits)
{
    EXPECT_EQ(writeNumber(GetParam().value, '.'), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fixed, NumberWriter, testing::Values(
    WriteCase{"zero", 0.0, "0"},
    WriteCase{"negative_zero", -0.0, "0"},
    WriteCase{"whole", 2.0, "2"},
    WriteCase{"one_decimal", 177.1, "177.1"},
    WriteCase{"two_decimals", 1.38, "1.38"},
    WriteCase{"negative", -2.53, "-2.53"},
    WriteCase{"below_one", 0.33, "0.33"},
    WriteCase{"sum_that_is_not_exact", 0.1 + 0.2, "0.3"},
    WriteCase{"least_fixed", 1e-4, "0.0001"},
    WriteCase{"six_significant_digits_below_one", 0.000123, "0.000123"},
    WriteCase{"fifteen_digits", 123456789012345.0, "123456789012345"},
    WriteCase{"largest_fixed", 999999999999999.0, "999999999999999"},
    WriteCase{"fraction_digits_after_seven", 1234567.891, "1234567.891"},
    WriteCase{"more_than_fifteen_digits_rounded", 0.123456789012345678, "0.123456789012346"},
    WriteCase{"thousand", 1000.0, "1000"},
    WriteCase{"rounded_up_into_fixed", 9.9999999999999999e-5, "0.0001"},
    WriteCase{"exact_half_at_the_sixteenth_digit_to_even_down", 100000000000000.5, "100000000000000"},
    WriteCase{"exact_half_at_the_sixteenth_digit_to_even_up", 100000000000001.5, "100000000000002"},
    WriteCase{"just_above_half_at_the_sixteenth_digit", 100000000000000.515625, "100000000000001"}),
    rowName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scientific, NumberWriter, testing::Values(
    WriteCase{"just_below_the_least_fixed", 9.9e-5, "9.9E-5"},
    WriteCase{"least_scientific_power", 1e-5, "1E-5"},
    WriteCase{"least_scientific_above_fixed", 1e15, "1E15"},
    WriteCase{"rounded_up_into_scientific", 999999999999999.9, "1E15"},
    WriteCase{"negative_large", -1.5e20, "-1.5E20"},
    WriteCase{"many_digits_large", 1.23456789012345678e100, "1.23456789012346E100"},
    WriteCase{"largest_double", std::numeric_limits<double>::max(), "1.79769313486232E308"},
    WriteCase{"least_subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    WriteCase{"least_normal", std::numeric_limits<double>::min(), "2.2250738585072E-308"}),
    rowName);
// clang-format on

// The pass never writes these (its rounding faults first), but the writer
// names them rather than writing digits of a value that has none.
TEST(NumberWriterNotFinite, NamesTheValue)
{
    EXPECT_EQ(writeNumber(std::numeric_limits<double>::quiet_NaN(), '.'), "NAN");
    EXPECT_EQ(writeNumber(std::numeric_limits<double>::infinity(), '.'), "INF");
    EXPECT_EQ(writeNumber(-std::numeric_limits<double>::infinity(), '.'), "-INF");
}

#if defined(__GLIBC__)
// The digits are computed in integers; glibc's printf, which writes a
// double's exact value rounded, halves to even, must agree on doubles of
// every exponent.
TEST(NumberWriterDigits, AgreeWithTheCLibraryAtEveryExponent)
{
    std::mt19937_64 random(15);
    for (int i = 0; i < 200000; ++i) {
        const double value = doubleFromBits(random() >> 1);
        if (!std::isfinite(value) || value == 0) continue;
        char reference[64];
        std::snprintf(reference, sizeof reference, "%.14e", value);
        // d.dddddddddddddde[+-]xx, as the writer puts it in scientific notation.
        std::string digits = std::string(1, reference[0]) + std::string(reference + 2, 14);
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        const std::string text = writeNumber(value, '.');
        const std::string written = text.find('E') == std::string::npos ? text : text.substr(0, text.find('E'));
        std::string writtenDigits;
        for (char c : written)
            if (c >= '0' && c <= '9') writtenDigits.push_back(c);
        writtenDigits.erase(0, std::min(writtenDigits.find_first_not_of('0'), writtenDigits.size()));
        while (writtenDigits.size() > 1 && writtenDigits.back() == '0') writtenDigits.pop_back();
        ASSERT_EQ(writtenDigits, digits) << reference << " written " << text;
        if (text.find('E') != std::string::npos) {
            ASSERT_EQ(std::stoi(text.substr(text.find('E') + 1)), std::atoi(reference + 17)) << reference;
        }
    }
}
#endif

TEST(NumberWriterSeparator, UsesTheSeparatorItIsGiven)
{
    EXPECT_EQ(writeNumber(2.53, ','), "2,53");
    EXPECT_EQ(writeNumber(1.5e-7, ','), "1,5E-7");
}

TEST(NumberRoundTrip, RoundedValuesAreWrittenStably)
{
    // A nested pass must find the texts the outer one wrote: a written
    // hundredths value, read back and rounded again, gives the same text.
    for (long long hundredths = -200000; hundredths <= 200000; hundredths += 7) {
        for (long long scale : {1LL, 1000003LL, 4999999999LL}) {
            const std::string text = writeNumber(roundToHundredths(Extended::fromInt64(hundredths * scale) / Extended::fromInt32(100)), '.');
            ASSERT_EQ(writeNumber(roundToHundredths(readDecimal(text, '.')), '.'), text);
        }
    }
}

} // namespace
} // namespace velirad
