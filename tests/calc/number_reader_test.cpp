// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numbers/decimal_reader.h"
#include "calc/numbers/whole_reader.h"
#include "tests/support/halfway_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#if defined(__GLIBC__)
#include <locale.h>
#include <stdlib.h>
#endif
#include <limits>
#include <ostream>
#include <optional>
#include <string>

namespace velirad {
namespace {

struct DecimalCase {
    const char* text;
    std::optional<long double> value; // nothing: not a number
};

// A row shows as its text in quotes, long ones cut, so that test names say which text failed.
void printText(std::string_view text, std::ostream* out)
{
    constexpr std::size_t shown = 40;
    *out << '"' << text.substr(0, shown) << '"';
    if (text.size() > shown) *out << "... (" << text.size() << " characters)";
}

void PrintTo(const DecimalCase& row, std::ostream* out) { printText(row.text, out); }

class DecimalReader : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalReader, ReadsTextByTheGrammar)
{
    const DecimalCase& c = GetParam();
    const auto value = parseDecimal(c.text, '.');
    ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (value) {
        EXPECT_EQ(*value, *c.value) << '"' << c.text << '"';
        EXPECT_EQ(std::signbit(*value), std::signbit(*c.value)) << '"' << c.text << '"';
    }
    EXPECT_EQ(readDecimal(c.text, '.'), c.value.value_or(1.0L));
}

INSTANTIATE_TEST_SUITE_P(Numbers, DecimalReader, testing::Values(
    DecimalCase{"0.94", 0.94L},
    DecimalCase{"15.5", 15.5L},
    DecimalCase{"   0.94", 0.94L},
    DecimalCase{"0.94   ", 0.94L},
    DecimalCase{"  +7.77  ", 7.77L},
    DecimalCase{"-3.115", -3.115L},
    DecimalCase{".", 0.0L},
    DecimalCase{"-.", -0.0L},
    DecimalCase{"-0", -0.0L},
    DecimalCase{"0.00", 0.0L},
    DecimalCase{"5.", 5.0L},
    DecimalCase{".5", 0.5L},
    DecimalCase{"1e3", 1000.0L},
    DecimalCase{"1E+3", 1000.0L},
    DecimalCase{"25e-1", 2.5L},
    DecimalCase{"1E", 1.0L},
    DecimalCase{"2e-", 2.0L},
    DecimalCase{".e5", 0.0L},
    DecimalCase{"0007", 7.0L},
    DecimalCase{"1E0000000000000003", 1000.0L},
    DecimalCase{"1E499", 1e499L},
    DecimalCase{"1E500", 1e500L},
    DecimalCase{"1E-500", 1e-500L},
    DecimalCase{"0.001E503", 1e500L},
    DecimalCase{"12345678901234567890123", 12345678901234567890123.0L},
    DecimalCase{"0.1000000000000000000000000001", 0.1000000000000000000000000001L},
    DecimalCase{"1.18973149535723176502e4932", std::numeric_limits<long double>::max()},
    DecimalCase{"1e-4940", 1e-4940L},
    DecimalCase{"3.6451995318824746025e-4951", std::numeric_limits<long double>::denorm_min()},
    DecimalCase{"-1e-4999", -0.0L},
    DecimalCase{"1e-4999", 0.0L}));

INSTANTIATE_TEST_SUITE_P(NotNumbers, DecimalReader, testing::Values(
    DecimalCase{"", std::nullopt},
    DecimalCase{"   ", std::nullopt},
    DecimalCase{"+", std::nullopt},
    DecimalCase{"e5", std::nullopt},
    DecimalCase{"0,94", std::nullopt},
    DecimalCase{"1 000", std::nullopt},
    DecimalCase{"\t1", std::nullopt},
    DecimalCase{"1\n", std::nullopt},
    DecimalCase{"--1", std::nullopt},
    DecimalCase{"1..2", std::nullopt},
    DecimalCase{"1e5.5", std::nullopt},
    DecimalCase{"0x10", std::nullopt},
    DecimalCase{"1E5000", std::nullopt},
    DecimalCase{"1E4999", std::nullopt},
    DecimalCase{"1e4933", std::nullopt},
    DecimalCase{"-1.2e4932", std::nullopt},
    DecimalCase{"inf", std::nullopt},
    DecimalCase{"nan", std::nullopt},
    DecimalCase{"٣", std::nullopt}));

TEST(DecimalReaderSeparator, UsesTheSeparatorItIsGiven)
{
    EXPECT_EQ(parseDecimal("0,94", ','), 0.94L);
    EXPECT_EQ(parseDecimal("0.94", ','), std::nullopt);
    EXPECT_EQ(parseDecimal("1,5e2", ','), 150.0L);
}

TEST(DecimalReaderPrecision, RoundsLongTextsToTheNearestExtendedValue)
{
    // 1 + 2^-64 lies exactly half-way between 1 and the next extended value;
    // a digit further decides the rounding.
    EXPECT_EQ(parseDecimal("1.0000000000000000000542101086242752217003726400434970855712890625", '.'), 1.0L);
    EXPECT_EQ(parseDecimal("1.00000000000000000005421010862427522170037264004349708557128906250001", '.'),
              std::nextafter(1.0L, 2.0L));
    EXPECT_EQ(parseDecimal("0." + std::string(480, '0') + "1e481", '.'), 1.0L);
    EXPECT_EQ(parseDecimal("0." + std::string(5000, '0') + "1", '.'), 0.0L);
}

TEST(DecimalReaderPrecision, RoundingUpCarriesIntoTheNextPowerOfTwo)
{
    // 2^64 - 1/2 lies half-way between 2^64 - 1 (odd) and 2^64: it rounds to
    // even, up, and the significand carries over into a new top bit.
    EXPECT_EQ(parseDecimal("18446744073709551615.5", '.'), 0x1p64L);
    EXPECT_EQ(parseDecimal("18446744073709551615.4999999999999999999", '.'), 0x1p64L - 1);
    EXPECT_EQ(parseDecimal("18446744073709551614.5", '.'), 0x1p64L - 2);
    // Just above half-way between the largest value and 2^16384 the carry
    // leaves the range; just below, the text reads as the largest value.
    EXPECT_EQ(parseDecimal("1.18973149535723176505351158983e4932", '.'), std::nullopt);
    EXPECT_EQ(parseDecimal("1.18973149535723176505351158982e4932", '.'), std::numeric_limits<long double>::max());
}

#if defined(__GLIBC__)
// Texts at, just above and just below the half-way points between extended
// values, at normal, subnormal and overflow-edge magnitudes: the reader must
// round each as glibc's does. The nearness is set at the 21st significant
// digit (one part in 10^20), and after the last digit of the half-way point.
TEST(DecimalReaderPrecision, AgreesWithTheCLibraryNearHalfwayPoints)
{
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    struct Point {
        const char* where;
        std::uint64_t significand;
        int exponent;
    };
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
        const std::size_t e = half.find('e');
        const std::string digits = half.substr(0, e);
        const std::string exponent = half.substr(e);
        // One unit of the 21st significant digit added or taken away, with
        // carries: the 21st digit is the 22nd character, after "d.".
        const auto moved = [&digits](int step) {
            std::string text = digits;
            if (text.size() < 22) text.resize(22, '0');
            for (std::size_t i = 21;; --i) {
                if (text[i] == '.') continue;
                const int digit = text[i] - '0' + step;
                text[i] = static_cast<char>('0' + (digit + 10) % 10);
                if (digit >= 0 && digit <= 9) break;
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
        const std::string texts[] = {half,
                                     up + exponent,
                                     down + exponent,
                                     digits + "00000000000000000001" + exponent,
                                     below + "99999999999999999999" + exponent};
        for (const std::string& text : texts) {
            const long double reference = strtold_l(text.c_str(), nullptr, cLocale);
            const auto value = parseDecimal(text, '.');
            if (std::isinf(reference)) {
                EXPECT_FALSE(value.has_value()) << point.where << ": " << text.substr(0, 60);
            } else {
                ASSERT_TRUE(value.has_value()) << point.where << ": " << text.substr(0, 60);
                EXPECT_EQ(*value, reference) << point.where << ": " << text.substr(0, 60) << "... ("
                                             << text.size() << " characters)";
            }
        }
    }
    freelocale(cLocale);
}
#endif

#if defined(__GLIBC__)
// glibc's reader rounds correctly; on texts too long or too far out for the
// exact fast path, ours must agree with it to the last bit.
TEST(DecimalReaderPrecision, AgreesWithTheCLibraryOnLongTexts)
{
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    std::mt19937_64 random(42);
    for (int i = 0; i < 3000; ++i) {
        std::string text = std::to_string(random() % 10) + ".";
        const std::size_t digits = 15 + random() % (i % 10 == 0 ? 3000 : 40);
        for (std::size_t d = 0; d < digits; ++d) text.push_back(static_cast<char>('0' + random() % 10));
        if (i % 7 == 0) text.append(20 + random() % 30, '0');
        if (i % 11 == 0) text.append("5000000000000000000000000");
        const long exponent = static_cast<long>(random() % 9900) - 4960;
        text.push_back('e');
        text += std::to_string(exponent);
        const long double reference = strtold_l(text.c_str(), nullptr, cLocale);
        const auto value = parseDecimal(text, '.');
        if (std::isinf(reference)) {
            EXPECT_FALSE(value.has_value()) << text;
        } else {
            ASSERT_TRUE(value.has_value()) << text;
            EXPECT_EQ(*value, reference) << text;
        }
    }
    freelocale(cLocale);
}
#endif

struct WholeCase {
    const char* text;
    std::optional<std::int32_t> value;
};

void PrintTo(const WholeCase& row, std::ostream* out) { printText(row.text, out); }

class WholeReader : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeReader, ReadsTextByTheGrammar)
{
    const WholeCase& c = GetParam();
    EXPECT_EQ(parseWhole(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(readWhole(c.text), c.value.value_or(1)) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Numbers, WholeReader, testing::Values(
    WholeCase{"2000", 2000},
    WholeCase{"   2000", 2000},
    WholeCase{"+2000", 2000},
    WholeCase{"-2000", -2000},
    WholeCase{"0", 0},
    WholeCase{"-0", 0},
    WholeCase{"000000000002147483647", 2147483647},
    WholeCase{"2147483647", 2147483647},
    WholeCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
    WholeCase{"$7D0", 2000},
    WholeCase{"x7d0", 2000},
    WholeCase{"X7D0", 2000},
    WholeCase{"0x7D0", 2000},
    WholeCase{"0X7d0", 2000},
    WholeCase{"  -$10", -16},
    WholeCase{"$FFFFFFFF", -1},
    WholeCase{"$80000000", std::numeric_limits<std::int32_t>::min()},
    WholeCase{"-$FFFFFFFF", 1},
    WholeCase{"$00000000FFFFFFFF", -1}));

INSTANTIATE_TEST_SUITE_P(NotNumbers, WholeReader, testing::Values(
    WholeCase{"", std::nullopt},
    WholeCase{"2000 ", std::nullopt},
    WholeCase{"2000.5", std::nullopt},
    WholeCase{"2e3", std::nullopt},
    WholeCase{"2147483648", std::nullopt},
    WholeCase{"-2147483649", std::nullopt},
    WholeCase{"99999999999999999999999", std::nullopt},
    WholeCase{"$100000000", std::nullopt},
    WholeCase{"$", std::nullopt},
    WholeCase{"0x", std::nullopt},
    WholeCase{"-", std::nullopt},
    WholeCase{"$G", std::nullopt},
    WholeCase{"00x10", std::nullopt},
    WholeCase{"2 000", std::nullopt},
    WholeCase{"\t5", std::nullopt}));

} // namespace
} // namespace velirad
