// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/decimal_reader.h"
#include "calc/numbers/whole_reader.h"
#include "tests/support/extended_expectation.h"
#include "tests/support/halfway_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ios>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace velirad {
namespace {

// Checks the two text readers: the decimal one, which yields 80-bit extended values, and the
// whole-number one, which yields 32-bit integers. Tables of rows feed a parameterised test for
// each reader, which runs both its forms: the parse form gives nothing for a refused text, the
// read form gives 1 instead. Separate tests cover the choice of separator and the rounding at
// half-way points. The last two decimal tests build their texts in code, compare each reading with
// the C library's where the build allows it, and fold every reading into a digest checked in every
// build.
struct DecimalCase {
    const char* name;
    const char* text;
    std::optional<ExpectedExtended> value; // nothing: not a number
};

// A failure shows its row's text in quotes, long ones cut.
void printText(std::string_view text, std::ostream* out)
{
    constexpr std::size_t shown = 40;
    *out << '"' << text.substr(0, shown) << '"';
    if (text.size() > shown) *out << "... (" << text.size() << " characters)";
}

// Rows are named for what they hold, in the test program's output as in ctest's.
const auto rowName = [](const auto& row) { return std::string(row.param.name); };

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the row type's
// namespace; without it a failing row would be printed as raw bytes.
void PrintTo(const DecimalCase& row, std::ostream* out) { printText(row.text, out); }

class DecimalReader : public testing::TestWithParam<DecimalCase> {};

// Spaces may surround a number, but not a tab or a line break; a separator without digits counts
// as zero, and an E without digits is ignored, so "2e-" is 2. The two ends of the range differ:
// "1e-4999" reads as zero with its sign kept, while "1E4999" is refused.
TEST_P(DecimalReader, ReadsTextByTheGrammar)
{
    const DecimalCase& c = GetParam();
    const auto value = parseDecimal(c.text, '.');
    // An assertion, not an expectation, because both optionals are dereferenced below: a mismatch
    // has to end the test here.
    ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (value) {
        EXPECT_TRUE(isExpected(*value, *c.value)) << '"' << c.text << '"';
    }
    // A refused text must read as exactly 1. Comparing bits also makes "-0" keep its sign, which
    // an ordinary comparison with zero would let pass.
    EXPECT_TRUE(sameBits(readDecimal(c.text, '.'), c.value ? c.value->value : Extended::fromInt32(1)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Numbers, DecimalReader, testing::Values(
    DecimalCase{"fraction", "0.94", expected(0.94L, 0x3FFE, 0xF0A3D70A3D70A3D7)},
    DecimalCase{"two_digits_and_a_fraction", "15.5", expected(15.5L, 0x4002, 0xF800000000000000)},
    DecimalCase{"leading_spaces", "   0.94", expected(0.94L, 0x3FFE, 0xF0A3D70A3D70A3D7)},
    DecimalCase{"trailing_spaces", "0.94   ", expected(0.94L, 0x3FFE, 0xF0A3D70A3D70A3D7)},
    DecimalCase{"spaces_around_a_plus_sign", "  +7.77  ", expected(7.77L, 0x4001, 0xF8A3D70A3D70A3D7)},
    DecimalCase{"negative", "-3.115", expected(-3.115L, 0xC000, 0xC75C28F5C28F5C29)},
    DecimalCase{"separator_alone", ".", expected(0.0L, 0x0000, 0x0000000000000000)},
    DecimalCase{"minus_and_separator_alone", "-.", expected(-0.0L, 0x8000, 0x0000000000000000)},
    DecimalCase{"negative_zero", "-0", expected(-0.0L, 0x8000, 0x0000000000000000)},
    DecimalCase{"zero_with_fraction_digits", "0.00", expected(0.0L, 0x0000, 0x0000000000000000)},
    DecimalCase{"separator_last", "5.", expected(5.0L, 0x4001, 0xA000000000000000)},
    DecimalCase{"separator_first", ".5", expected(0.5L, 0x3FFE, 0x8000000000000000)},
    DecimalCase{"exponent", "1e3", expected(1000.0L, 0x4008, 0xFA00000000000000)},
    DecimalCase{"exponent_with_capital_E_and_plus", "1E+3", expected(1000.0L, 0x4008, 0xFA00000000000000)},
    DecimalCase{"negative_exponent", "25e-1", expected(2.5L, 0x4000, 0xA000000000000000)},
    DecimalCase{"E_without_digits", "1E", expected(1.0L, 0x3FFF, 0x8000000000000000)},
    DecimalCase{"exponent_sign_without_digits", "2e-", expected(2.0L, 0x4000, 0x8000000000000000)},
    DecimalCase{"separator_then_exponent", ".e5", expected(0.0L, 0x0000, 0x0000000000000000)},
    DecimalCase{"leading_zeros", "0007", expected(7.0L, 0x4001, 0xE000000000000000)},
    DecimalCase{"exponent_with_leading_zeros", "1E0000000000000003", expected(1000.0L, 0x4008, 0xFA00000000000000)},
    DecimalCase{"exponent_499", "1E499", expected(1e499L, 0x4678, 0xC7C265EA160544AC)},
    DecimalCase{"exponent_500", "1E500", expected(1e500L, 0x467B, 0xF9B2FF649B8695D7)},
    DecimalCase{"exponent_minus_500", "1E-500", expected(1e-500L, 0x3982, 0x833ADA2003DB9A80)},
    DecimalCase{"exponent_503_with_fraction_digits", "0.001E503", expected(1e500L, 0x467B, 0xF9B2FF649B8695D7)},
    DecimalCase{"twenty_three_digits", "12345678901234567890123", expected(12345678901234567890123.0L, 0x4048, 0xA750AD939D9C5091)},
    DecimalCase{"twenty_eight_fraction_digits", "0.1000000000000000000000000001", expected(0.1000000000000000000000000001L, 0x3FFB, 0xCCCCCCCCCCCCCCCD)},
    DecimalCase{"largest_value", "1.18973149535723176502e4932", expected(std::numeric_limits<long double>::max(), 0x7FFE, 0xFFFFFFFFFFFFFFFF)},
    DecimalCase{"subnormal", "1e-4940", expected(1e-4940L, 0x0000, 0x0000000663278E62)},
    DecimalCase{"least_subnormal", "3.6451995318824746025e-4951", expected(std::numeric_limits<long double>::denorm_min(), 0x0000, 0x0000000000000001)},
    DecimalCase{"negative_below_half_the_least_subnormal", "-1e-4999", expected(-0.0L, 0x8000, 0x0000000000000000)},
    DecimalCase{"below_half_the_least_subnormal", "1e-4999", expected(0.0L, 0x0000, 0x0000000000000000)}),
    rowName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(NotNumbers, DecimalReader, testing::Values(
    DecimalCase{"empty", "", std::nullopt},
    DecimalCase{"spaces_only", "   ", std::nullopt},
    DecimalCase{"sign_only", "+", std::nullopt},
    DecimalCase{"exponent_without_digits_before", "e5", std::nullopt},
    DecimalCase{"comma_with_point_separator", "0,94", std::nullopt},
    DecimalCase{"space_between_digits", "1 000", std::nullopt},
    DecimalCase{"tab", "\t1", std::nullopt},
    DecimalCase{"line_break", "1\n", std::nullopt},
    DecimalCase{"two_minus_signs", "--1", std::nullopt},
    DecimalCase{"two_separators", "1..2", std::nullopt},
    DecimalCase{"fraction_in_exponent", "1e5.5", std::nullopt},
    DecimalCase{"hexadecimal", "0x10", std::nullopt},
    DecimalCase{"exponent_5000", "1E5000", std::nullopt},
    DecimalCase{"exponent_4999", "1E4999", std::nullopt},
    DecimalCase{"just_beyond_the_largest_value", "1e4933", std::nullopt},
    DecimalCase{"negative_beyond_the_range", "-1.2e4932", std::nullopt},
    DecimalCase{"infinity", "inf", std::nullopt},
    DecimalCase{"not_a_number", "nan", std::nullopt},
    DecimalCase{"arabic_indic_digit", "٣", std::nullopt}),
    rowName);
// clang-format on

TEST(DecimalReaderSeparator, UsesTheSeparatorItIsGiven)
{
    EXPECT_TRUE(isExpected(parseDecimal("0,94", ','), expected(0.94L, 0x3FFE, 0xF0A3D70A3D70A3D7)));
    EXPECT_EQ(parseDecimal("0.94", ','), std::nullopt);
    EXPECT_TRUE(isExpected(parseDecimal("1,5e2", ','), expected(150.0L, 0x4006, 0x9600000000000000)));
}

TEST(DecimalReaderPrecision, RoundsLongTextsToTheNearestExtendedValue)
{
    // 1 + 2^-64 lies exactly half-way between 1 and the next extended value;
    // a digit further decides the rounding.
    EXPECT_TRUE(isExpected(parseDecimal("1.0000000000000000000542101086242752217003726400434970855712890625", '.'), expected(1.0L, 0x3FFF, 0x8000000000000000)));
    // The tie above goes to the even significand, 0x8000000000000000. The trailing 0001 lifts this
    // text over the tie, so it rounds up by one unit; a reader that dropped digits so far out
    // would return 1.
    EXPECT_TRUE(isExpected(parseDecimal("1.00000000000000000005421010862427522170037264004349708557128906250001", '.'), expected(std::nextafter(1.0L, 2.0L), 0x3FFF, 0x8000000000000001)));
    // The 1 stands at the 481st place after the point, and 10^-481 times 10^481 is 1: the zeros
    // must be set off against the exponent, not taken for an underflow.
    EXPECT_TRUE(isExpected(parseDecimal("0." + std::string(480, '0') + "1e481", '.'), expected(1.0L, 0x3FFF, 0x8000000000000000)));
    // Here no exponent makes up for the zeros: 10^-5001 is below half the least subnormal and
    // reads as zero instead of being refused.
    EXPECT_TRUE(isExpected(parseDecimal("0." + std::string(5000, '0') + "1", '.'), expected(0.0L, 0x0000, 0x0000000000000000)));
}

TEST(DecimalReaderPrecision, RoundingUpCarriesIntoTheNextPowerOfTwo)
{
    // 2^64 - 1/2 lies half-way between 2^64 - 1 (odd) and 2^64: it rounds to
    // even, up, and the significand carries over into a new top bit.
    EXPECT_TRUE(isExpected(parseDecimal("18446744073709551615.5", '.'), expected(0x1p64L, 0x403F, 0x8000000000000000)));
    EXPECT_TRUE(isExpected(parseDecimal("18446744073709551615.4999999999999999999", '.'), expected(0x1p64L - 1, 0x403E, 0xFFFFFFFFFFFFFFFF)));
    // A tie one unit lower, between 2^64 - 2 (even) and 2^64 - 1 (odd), goes down, so ties do not
    // simply round up.
    EXPECT_TRUE(isExpected(parseDecimal("18446744073709551614.5", '.'), expected(0x1p64L - 2, 0x403E, 0xFFFFFFFFFFFFFFFE)));
    // Just above half-way between the largest value and 2^16384 the carry
    // leaves the range; just below, the text reads as the largest value.
    EXPECT_EQ(parseDecimal("1.18973149535723176505351158983e4932", '.'), std::nullopt);
    EXPECT_TRUE(isExpected(parseDecimal("1.18973149535723176505351158982e4932", '.'), expected(std::numeric_limits<long double>::max(), 0x7FFE, 0xFFFFFFFFFFFFFFFF)));
}

// Texts at, just above and just below the half-way points between extended
// values, at normal, subnormal and overflow-edge magnitudes: the reader must
// round each as glibc's does (where it reads the x87's format; elsewhere
// as it did on x86-64). The nearness is set at the 21st significant
// digit (one part in 10^20), and after the last digit of the half-way point.
TEST(DecimalReaderPrecision, AgreesWithTheCLibraryNearHalfwayPoints)
{
    // Refused readings are added too, so a build that cannot compare with the C library still
    // checks all the results against the constant at the end.
    ReadingDigest digest;
    // Stands for significand times 2^exponent. The subnormals and the least normal value share the
    // exponent -16445: significand 1 gives 2^-16445, and 2^63 gives 2^-16382.
    struct Point {
        const char* where;
        std::uint64_t significand;
        int exponent;
    };
    // Odd and even significands both occur, so ties go up as well as down. Some of the odd ones
    // carry: the tie above 0xFFFFFFFFFFFFFFFF at exponent -63 rounds to 2, the one above the
    // largest subnormal to the least normal value, and the one above the largest value leaves the
    // range. The rows feed the digest, so changing them needs a new constant.
    const Point points[] = {
        {"above one", 0x8000'0000'0000'0000u, -63},
        {"odd below two", 0xFFFF'FFFF'FFFF'FFFFu, -63},
        {"even mid-range", 0xC90F'DAA2'2168'C234u, -1000},
        {"odd large", 0xADF8'5458'A2BB'4A9Bu, 9000},
        {"least subnormal", 1, -16445},
        {"subnormal", 0x1234'5678'9ABCu, -16445},
        {"largest subnormal", 0x7FFF'FFFF'FFFF'FFFFu, -16445},
        {"least normal", 0x8000'0000'0000'0000u, -16445},
        {"largest value", 0xFFFF'FFFF'FFFF'FFFFu, 16320},
    };
    for (const Point& point : points) {
        const std::string half = halfwayText(point.significand, point.exponent);
        // Splitting at the e lets digits be altered or appended without touching the power of ten.
        const std::size_t e = half.find('e');
        const std::string digits = half.substr(0, e);
        const std::string exponent = half.substr(e);
        // One unit of the 21st significant digit added or taken away, with
        // carries: the 21st digit is the 22nd character, after "d.".
        const auto moved = [&digits](int step) {
            std::string text = digits;
            // The loop starts at index 21, so a shorter text is filled up with zeros, which after
            // the point leave its value alone.
            if (text.size() < 22) text.resize(22, '0');
            for (std::size_t i = 21;; --i) {
                if (text[i] == '.') continue;
                const int digit = text[i] - '0' + step;
                // The same step moves left for as long as a digit leaves the range 0 to 9. Going
                // down, a 0 becomes (-1 + 10) % 10 = 9 and the digit before it loses 1; going up,
                // a 9 becomes 0 and the digit before it gains 1.
                text[i] = static_cast<char>('0' + (digit + 10) % 10);
                if (digit >= 0 && digit <= 9) break;
                // Tested before the loop's --i, as i is unsigned and would wrap below 0. The
                // exponent needs no change, since the text simply gets two digits before the
                // point.
                if (i == 0) { // only upwards: 9.99... becomes 10.00...
                    text.insert(0, "1");
                    break;
                }
            }
            return text;
        };
        const std::string up = moved(+1), down = moved(-1);
        std::string below = digits;
        below.back() = static_cast<char>(below.back() - 1); // a half-way point ends in 5
        // Two distances from the tie: up and down miss it at the 21st digit, the last two texts
        // only beyond its final digit. There the closing 5 is followed by zeros and a 1, or
        // becomes a 4 followed by 9s, so the reader has to heed the text to its end to round it
        // right.
        const std::string texts[] = {half,
                                     up + exponent,
                                     down + exponent,
                                     digits + "00000000000000000001" + exponent,
                                     below + "99999999999999999999" + exponent};
        for (const std::string& text : texts) {
            const auto value = parseDecimal(text, '.');
            digest.add(value);
#if VELIRAD_HAS_X87_READER
            const auto reference = cLibraryReading(text);
            ASSERT_EQ(value.has_value(), reference.has_value()) << point.where << ": " << text.substr(0, 60);
            if (value) {
                EXPECT_TRUE(sameBits(*value, *reference)) << point.where << ": " << text.substr(0, 60) << "... ("
                                                          << text.size() << " characters)";
            }
#endif
        }
    }
    EXPECT_EQ(digest.value(), 0xA07081FA9E59BC42u) << "the digest of the same readings on x86-64: " << std::hex << digest.value();
}

// glibc's reader rounds correctly; on texts too long or too far out for the
// exact fast path, ours must agree with it to the last bit (where it reads
// the x87's format; elsewhere the digest of the readings on x86-64 stands for it).
TEST(DecimalReaderPrecision, AgreesWithTheCLibraryOnLongTexts)
{
    ReadingDigest digest;
    // The seed is fixed and the standard defines this generator's output exactly, so every build
    // makes the same texts. The draws are reduced with % because the library's distributions may
    // differ between implementations. Adding, dropping or reordering a draw changes the later
    // texts and with them the digest.
    std::mt19937_64 random(42);
    for (int i = 0; i < 3000; ++i) {
        std::string text = std::to_string(random() % 10) + ".";
        // Gives 15 to 54 digits as a rule, but 15 to 3014 for every tenth text.
        const auto digits = static_cast<std::size_t>(15 + random() % (i % 10 == 0 ? 3000 : 40));
        for (std::size_t d = 0; d < digits; ++d) text.push_back(static_cast<char>('0' + random() % 10));
        if (i % 7 == 0) text.append(static_cast<std::size_t>(20 + random() % 30), '0');
        if (i % 11 == 0) text.append("5000000000000000000000000");
        // Runs from -4960 to 4939, past both ends of the format, so texts can also underflow to
        // zero or be refused. The cast comes first because the draw is unsigned.
        const long exponent = static_cast<long>(random() % 9900) - 4960;
        text.push_back('e');
        text += std::to_string(exponent);
        const auto value = parseDecimal(text, '.');
        digest.add(value);
#if VELIRAD_HAS_X87_READER
        const auto reference = cLibraryReading(text);
        ASSERT_EQ(value.has_value(), reference.has_value()) << text;
        if (value) {
            EXPECT_TRUE(sameBits(*value, *reference)) << text;
        }
#endif
    }
    // Where the C library comparison runs, this also confirms the constant itself, from readings
    // that have just matched the reference.
    EXPECT_EQ(digest.value(), 0x33B0353BD319B174u) << "the digest of the same readings on x86-64: " << std::hex << digest.value();
}

struct WholeCase {
    const char* name;
    const char* text;
    std::optional<std::int32_t> value;
};

void PrintTo(const WholeCase& row, std::ostream* out) { printText(row.text, out); }

// Its tables reuse the names Numbers and NotNumbers; GoogleTest joins them with the fixture's
// name, so Numbers/WholeReader and Numbers/DecimalReader stay apart.
class WholeReader : public testing::TestWithParam<WholeCase> {};

// Decimal digits must fit a signed 32-bit value, so "2147483648" is refused, but hexadecimal
// digits fill the 32 bits as a pattern: "$80000000" is the least value and "$FFFFFFFF" is -1. The
// minus sign then negates that, so "-$FFFFFFFF" is 1. Unlike the decimal reader, this one refuses
// a trailing space.
TEST_P(WholeReader, ReadsTextByTheGrammar)
{
    const WholeCase& c = GetParam();
    EXPECT_EQ(parseWhole(c.text), c.value) << '"' << c.text << '"';
    // A result of 1 is ambiguous here: "$G" gives it as a refused text, "-$FFFFFFFF" as its real
    // value. Only the parse form tells them apart.
    EXPECT_EQ(readWhole(c.text), c.value.value_or(1)) << '"' << c.text << '"';
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Numbers, WholeReader, testing::Values(
    WholeCase{"four_digits", "2000", 2000},
    WholeCase{"leading_spaces", "   2000", 2000},
    WholeCase{"plus_sign", "+2000", 2000},
    WholeCase{"negative", "-2000", -2000},
    WholeCase{"zero", "0", 0},
    WholeCase{"negative_zero", "-0", 0},
    WholeCase{"largest_with_leading_zeros", "000000000002147483647", 2147483647},
    WholeCase{"largest", "2147483647", 2147483647},
    WholeCase{"least", "-2147483648", std::numeric_limits<std::int32_t>::min()},
    WholeCase{"hexadecimal_with_dollar", "$7D0", 2000},
    WholeCase{"hexadecimal_with_x", "x7d0", 2000},
    WholeCase{"hexadecimal_with_capital_X", "X7D0", 2000},
    WholeCase{"hexadecimal_with_0x", "0x7D0", 2000},
    WholeCase{"hexadecimal_with_0X_lower_digits", "0X7d0", 2000},
    WholeCase{"negative_hexadecimal_with_spaces", "  -$10", -16},
    WholeCase{"hexadecimal_all_ones", "$FFFFFFFF", -1},
    WholeCase{"hexadecimal_top_bit", "$80000000", std::numeric_limits<std::int32_t>::min()},
    WholeCase{"negative_hexadecimal_all_ones", "-$FFFFFFFF", 1},
    WholeCase{"hexadecimal_with_leading_zeros", "$00000000FFFFFFFF", -1}),
    rowName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(NotNumbers, WholeReader, testing::Values(
    WholeCase{"empty", "", std::nullopt},
    WholeCase{"trailing_space", "2000 ", std::nullopt},
    WholeCase{"fraction", "2000.5", std::nullopt},
    WholeCase{"exponent", "2e3", std::nullopt},
    WholeCase{"above_the_largest", "2147483648", std::nullopt},
    WholeCase{"below_the_least", "-2147483649", std::nullopt},
    WholeCase{"twenty_three_digits", "99999999999999999999999", std::nullopt},
    WholeCase{"hexadecimal_beyond_32_bits", "$100000000", std::nullopt},
    WholeCase{"dollar_alone", "$", std::nullopt},
    WholeCase{"0x_alone", "0x", std::nullopt},
    WholeCase{"minus_alone", "-", std::nullopt},
    WholeCase{"not_a_hexadecimal_digit", "$G", std::nullopt},
    WholeCase{"x_after_two_zeros", "00x10", std::nullopt},
    WholeCase{"space_between_digits", "2 000", std::nullopt},
    WholeCase{"tab", "\t5", std::nullopt}),
    rowName);
// clang-format on

} // namespace
} // namespace velirad
