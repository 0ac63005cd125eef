// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/arithmetic/arithmetic_fault.h"
#include "calc/numbers/decimal_reader.h"
#include "calc/numbers/number_writer.h"
#include "calc/arithmetic/hundredths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace velirad {
namespace {

struct WriteCase {
    double value;
    const char* text;
};

void PrintTo(const WriteCase& row, std::ostream* out) { *out << '"' << row.text << '"'; }

class NumberWriter : public testing::TestWithParam<WriteCase> {};

TEST_P(NumberWriter, WritesFifteenSignificantDigits)
{
    EXPECT_EQ(writeNumber(GetParam().value, '.'), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Fixed, NumberWriter, testing::Values(
    WriteCase{0.0, "0"},
    WriteCase{-0.0, "0"},
    WriteCase{2.0, "2"},
    WriteCase{177.1, "177.1"},
    WriteCase{1.38, "1.38"},
    WriteCase{-2.53, "-2.53"},
    WriteCase{0.33, "0.33"},
    WriteCase{0.1 + 0.2, "0.3"},
    WriteCase{1e-4, "0.0001"},
    WriteCase{0.000123, "0.000123"},
    WriteCase{123456789012345.0, "123456789012345"},
    WriteCase{999999999999999.0, "999999999999999"},
    WriteCase{1234567.891, "1234567.891"},
    WriteCase{0.123456789012345678, "0.123456789012346"},
    WriteCase{1000.0, "1000"},
    WriteCase{9.9999999999999999e-5, "0.0001"}));

INSTANTIATE_TEST_SUITE_P(Scientific, NumberWriter, testing::Values(
    WriteCase{9.9e-5, "9.9E-5"},
    WriteCase{1e-5, "1E-5"},
    WriteCase{1e15, "1E15"},
    WriteCase{999999999999999.9, "1E15"},
    WriteCase{-1.5e20, "-1.5E20"},
    WriteCase{1.23456789012345678e100, "1.23456789012346E100"},
    WriteCase{std::numeric_limits<double>::max(), "1.79769313486232E308"},
    WriteCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"}));

// The pass never writes these (its rounding faults first), but the writer
// names them rather than writing digits of a value that has none.
TEST(NumberWriterNotFinite, NamesTheValue)
{
    EXPECT_EQ(writeNumber(std::numeric_limits<double>::quiet_NaN(), '.'), "NAN");
    EXPECT_EQ(writeNumber(std::numeric_limits<double>::infinity(), '.'), "INF");
    EXPECT_EQ(writeNumber(-std::numeric_limits<double>::infinity(), '.'), "-INF");
}

TEST(NumberWriterSeparator, UsesTheSeparatorItIsGiven)
{
    EXPECT_EQ(writeNumber(2.53, ','), "2,53");
    EXPECT_EQ(writeNumber(1.5e-7, ','), "1,5E-7");
}

struct RoundCase {
    long double value;
    std::int64_t steps; // the result is steps times the double nearest 0.01
};

void PrintTo(const RoundCase& row, std::ostream* out) { *out << row.steps << " hundredths"; }

class Hundredths : public testing::TestWithParam<RoundCase> {};

TEST_P(Hundredths, RoundsToMultiplesOfTheDoubleNearestOneHundredth)
{
    const double expected = static_cast<double>(static_cast<long double>(GetParam().steps) * 0.01);
    EXPECT_EQ(roundToHundredths(GetParam().value), expected);
}

INSTANTIATE_TEST_SUITE_P(Values, Hundredths, testing::Values(
    RoundCase{1.384615384615384615L, 138},
    RoundCase{2.5349L, 253},
    RoundCase{177.1L, 17710},
    RoundCase{0.005L, 0},       // the double below 0.005 over 0.01 is below one half
    RoundCase{0.025L, 3},       // the double above 0.025 is more than two and a half steps
    RoundCase{-0.004L, 0},
    RoundCase{27.265L, 2726},   // these four are exact halves in extended precision:
    RoundCase{54.655L, 5466},   // they go to the even number of steps
    RoundCase{875.355L, 87536},
    RoundCase{-875.105L, -87510},
    RoundCase{9.2e16L, 9200000000000000000},
    RoundCase{-9.2e16L, -9200000000000000000}));

TEST(HundredthsFaults, QuotientOutsideSixtyFourBitsIsInvalid)
{
    const auto kindOf = [](long double value) {
        try {
            roundToHundredths(value);
        } catch (const ArithmeticFault& fault) {
            return fault.kind();
        }
        ADD_FAILURE() << "no fault for " << static_cast<double>(value);
        return FaultKind::DivisionByZero;
    };
    EXPECT_EQ(kindOf(9.3e16L), FaultKind::InvalidOperation);
    EXPECT_EQ(kindOf(-9.3e16L), FaultKind::InvalidOperation);
    EXPECT_EQ(kindOf(1e300L), FaultKind::InvalidOperation);
    EXPECT_EQ(kindOf(1e309L), FaultKind::Overflow);
    EXPECT_EQ(kindOf(-1e4000L), FaultKind::Overflow);
}

TEST(NumberRoundTrip, RoundedValuesAreWrittenStably)
{
    // A nested pass must find the texts the outer one wrote: a written
    // hundredths value, read back and rounded again, gives the same text.
    for (long long hundredths = -200000; hundredths <= 200000; hundredths += 7) {
        for (long long scale : {1LL, 1000003LL, 4999999999LL}) {
            const std::string text = writeNumber(roundToHundredths(static_cast<long double>(hundredths * scale) / 100), '.');
            ASSERT_EQ(writeNumber(roundToHundredths(readDecimal(text, '.')), '.'), text);
        }
    }
}

} // namespace
} // namespace velirad
