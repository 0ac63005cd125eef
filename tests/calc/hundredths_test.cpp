// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/arithmetic/arithmetic_fault.h"
#include "calc/arithmetic/hundredths.h"
#include "calc/extended/double_bits.h"
#include "tests/support/extended_expectation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace velirad {
namespace {

// The result is steps times the double nearest 0.01, in extended precision,
// rounded to a double: the double's bits as the x87 gives them.
struct RoundCase {
    const char* name;
    ExpectedExtended value;
    std::int64_t steps;
    std::uint64_t result;
};

void PrintTo(const RoundCase& row, std::ostream* out) { *out << row.steps << " hundredths"; }

std::string rowName(const testing::TestParamInfo<RoundCase>& row) { return row.param.name; }

class Hundredths : public testing::TestWithParam<RoundCase> {};

TEST_P(Hundredths, RoundsToMultiplesOfTheDoubleNearestOneHundredth)
{
    const RoundCase& row = GetParam();
    EXPECT_EQ(doubleBits(roundToHundredths(operand(row.value))), row.result);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, Hundredths, testing::Values(
    RoundCase{"eighteen_thirteenths", expected(1.384615384615384615L, 0x3FFF, 0xB13B13B13B13B138), 138, 0x3FF6147AE147AE15},
    RoundCase{"less_than_half_a_step_above_a_multiple", expected(2.5349L, 0x4000, 0xA23BCD35A858793E), 253, 0x40043D70A3D70A3E},
    RoundCase{"many_steps", expected(177.1L, 0x4006, 0xB11999999999999A), 17710, 0x4066233333333333},
    RoundCase{"double_below_half_a_step", expected(0.005L, 0x3FF7, 0xA3D70A3D70A3D70A), 0, 0x0000000000000000}, // the double below 0.005 over 0.01 is below one half
    RoundCase{"double_above_two_and_a_half_steps", expected(0.025L, 0x3FF9, 0xCCCCCCCCCCCCCCCD), 3, 0x3F9EB851EB851EB8}, // the double above 0.025 is more than two and a half steps
    RoundCase{"small_negative", expected(-0.004L, 0xBFF7, 0x83126E978D4FDF3B), 0, 0x0000000000000000},
    RoundCase{"exact_half_to_even_down", expected(27.265L, 0x4003, 0xDA1EB851EB851EB8), 2726, 0x403B428F5C28F5C3}, // these four are exact halves in extended precision:
    RoundCase{"exact_half_to_even_up", expected(54.655L, 0x4004, 0xDA9EB851EB851EB8), 5466, 0x404B547AE147AE15}, // they go to the even number of steps
    RoundCase{"exact_half_to_even_up_large", expected(875.355L, 0x4008, 0xDAD6B851EB851EB8), 87536, 0x408B5AE147AE147B},
    RoundCase{"negative_exact_half_to_even", expected(-875.105L, 0xC008, 0xDAC6B851EB851EB8), -87510, 0xC08B58CCCCCCCCCD},
    RoundCase{"largest_positive_steps", expected(9.2e16L, 0x4037, 0xA36CC19BAB000000), 9200000000000000000, 0x43746D9833756000},
    RoundCase{"largest_negative_steps", expected(-9.2e16L, 0xC037, 0xA36CC19BAB000000), -9200000000000000000, 0xC3746D9833756000}),
    rowName);
// clang-format on

TEST(HundredthsFaults, QuotientOutsideSixtyFourBitsIsInvalid)
{
    const auto kindOf = [](const ExpectedExtended& value) {
        try {
            roundToHundredths(operand(value));
        } catch (const ArithmeticFault& fault) {
            return fault.kind();
        }
        ADD_FAILURE() << "no fault for " << testing::PrintToString(value.value);
        return FaultKind::DivisionByZero;
    };
    EXPECT_EQ(kindOf(expected(9.3e16L, 0x4037, 0xA53380EE0E400000)), FaultKind::InvalidOperation);
    EXPECT_EQ(kindOf(expected(-9.3e16L, 0xC037, 0xA53380EE0E400000)), FaultKind::InvalidOperation);
    EXPECT_EQ(kindOf(expected(1e300L, 0x43E3, 0xBF21E44003ACDD2D)), FaultKind::InvalidOperation);
    EXPECT_EQ(kindOf(expected(1e309L, 0x4401, 0xB201833B35D63F73)), FaultKind::Overflow);
    EXPECT_EQ(kindOf(expected(-1e4000L, 0xF3E6, 0xD1BA8323FE558C61)), FaultKind::Overflow);
}

} // namespace
} // namespace velirad
