// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/arithmetic/arithmetic_fault.h"
#include "calc/arithmetic/hundredths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace velirad {
namespace {

struct RoundCase {
    const char* name;
    long double value;
    std::int64_t steps; // the result is steps times the double nearest 0.01
};

void PrintTo(const RoundCase& row, std::ostream* out) { *out << row.steps << " hundredths"; }

std::string rowName(const testing::TestParamInfo<RoundCase>& row) { return row.param.name; }

class Hundredths : public testing::TestWithParam<RoundCase> {};

TEST_P(Hundredths, RoundsToMultiplesOfTheDoubleNearestOneHundredth)
{
    const double expected = static_cast<double>(static_cast<long double>(GetParam().steps) * 0.01);
    EXPECT_EQ(roundToHundredths(GetParam().value), expected);
}

INSTANTIATE_TEST_SUITE_P(Values, Hundredths, testing::Values(
    RoundCase{"eighteen_thirteenths", 1.384615384615384615L, 138},
    RoundCase{"less_than_half_a_step_above_a_multiple", 2.5349L, 253},
    RoundCase{"many_steps", 177.1L, 17710},
    RoundCase{"double_below_half_a_step", 0.005L, 0}, // the double below 0.005 over 0.01 is below one half
    RoundCase{"double_above_two_and_a_half_steps", 0.025L, 3}, // the double above 0.025 is more than two and a half steps
    RoundCase{"small_negative", -0.004L, 0},
    RoundCase{"exact_half_to_even_down", 27.265L, 2726}, // these four are exact halves in extended precision:
    RoundCase{"exact_half_to_even_up", 54.655L, 5466}, // they go to the even number of steps
    RoundCase{"exact_half_to_even_up_large", 875.355L, 87536},
    RoundCase{"negative_exact_half_to_even", -875.105L, -87510},
    RoundCase{"largest_positive_steps", 9.2e16L, 9200000000000000000},
    RoundCase{"largest_negative_steps", -9.2e16L, -9200000000000000000}),
    rowName);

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

} // namespace
} // namespace velirad
