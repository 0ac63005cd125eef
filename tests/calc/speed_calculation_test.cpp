// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/handlers/speed_calculation.h"
#include "calc/handlers/speed_constants.h"
#include "calc/numbers/decimal_reader.h"
#include "tests/support/extended_expectation.h"
#include "tests/support/memory_form.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace velirad {
namespace {

using Speeds = std::array<std::string, 5>;

// Runs the speed calculation on a form held in memory and checks the texts it leaves in the
// fields. An edit or a click starts a pass, which writes the reducer ratio to z1_z2 and then the
// five speeds; a write that changes a text runs a nested pass before the outer one goes on. The
// tests count these passes, compare the results for many inputs, and follow faults, which end a
// pass and are reported by the form. The expected lists hold the speeds in the order Edit1 to
// Edit5 used here.
Speeds speeds(const MemoryForm& form)
{
    return {form.text(field::Edit1), form.text(field::Edit2), form.text(field::Edit3),
            form.text(field::Edit4), form.text(field::Edit5)};
}

const Speeds startupExample = {"2.53", "5.36", "9.68", "16.56", "2.13"};

TEST(SpeedCalculation, TheWheelsPiIsTheExtendedValueNearestToThreePointFourteen)
{
    // Comparing bits ties the constant to what the reader makes of the text 3.14, not to a closer
    // value of pi.
    EXPECT_TRUE(sameBits(pi, readDecimal("3.14", '.')));
}

TEST(SpeedCalculation, NothingIsComputedBeforeTheFirstChange)
{
    MemoryForm form;
    EXPECT_EQ(form.text(field::z1_z2), "1");
    EXPECT_EQ(speeds(form), (Speeds{"1", "1", "1", "1", "1"}));
    EXPECT_EQ(form.passesRun(), 0);
}

TEST(SpeedCalculation, ClickWithStartupTextsGivesTheStartupExample)
{
    MemoryForm form;
    form.clickButton1();
    EXPECT_EQ(form.text(field::z1_z2), "1.38");
    EXPECT_EQ(speeds(form), startupExample);
    EXPECT_TRUE(form.reports().empty());
}

TEST(SpeedCalculation, OneTypedCharacterRunsSevenNestedPasses)
{
    MemoryForm form;
    form.edit(field::dvig, "20001");
    form.edit(field::dvig, "2000"); // the keystroke undone: back to the example
    EXPECT_EQ(form.text(field::z1_z2), "1.38");
    EXPECT_EQ(speeds(form), startupExample);

    // From the start-up texts the reducer ratio and all five speeds change,
    // each write nesting one pass deeper.
    MemoryForm fresh;
    // The first pass writes z1_z2, which starts the second; that one finds the ratio in place and
    // writes Edit1, and so on to Edit5. One pass plus six writes makes seven, and the outer passes
    // then find every text already right, so no further pass runs.
    fresh.edit(field::dvig, "20000");
    EXPECT_EQ(fresh.deepestNesting(), 7);
    EXPECT_EQ(fresh.passesRun(), 7);

    // A further change rewrites the five speeds but not the ratio.
    fresh.resetCounters();
    // Without the reset the deepest nesting would still stand at 7. With the ratio kept at 1.38,
    // one pass plus five writes gives 6.
    fresh.edit(field::dvig, "3000");
    EXPECT_EQ(fresh.deepestNesting(), 6);
    EXPECT_EQ(speeds(fresh), (Speeds{"3.79", "8.04", "14.53", "24.84", "3.2"}));

    // A pass over its own results changes nothing and nests nowhere.
    fresh.resetCounters();
    fresh.clickButton1();
    EXPECT_EQ(fresh.deepestNesting(), 1);
}

struct InputCase {
    const char* name;
    std::vector<std::pair<std::string_view, std::string_view>> edits;
    std::string ratio;
    Speeds expected;
};

void PrintTo(const InputCase& row, std::ostream* out) { *out << row.name; }

class SpeedInputs : public testing::TestWithParam<InputCase> {};

// The ratio 1 / 3 is shown as 0.33 and the speeds use that figure: 16.56 * 1.38 / 0.33 is 69.25,
// where an exact third would give about 68.56. The engine speed "2000 " is refused and counts as
// 1, so 16.56 shrinks to about 0.008, shown as 0.01.
TEST_P(SpeedInputs, SpeedsFollowTheInputs)
{
    MemoryForm form;
    // Each edit already runs passes, so no combination of texts on the way may fault either: the
    // check for reports below covers them too.
    for (const auto& [name, text] : GetParam().edits) form.edit(name, text);
    form.clickButton1();
    EXPECT_TRUE(form.reports().empty());
    EXPECT_EQ(form.text(field::z1_z2), GetParam().ratio);
    EXPECT_EQ(speeds(form), GetParam().expected);
}

// A wheel text that is not a number counts as 1 in place of 0.94, so each speed grows by 1 / 0.94:
// 16.56 becomes 17.62.
const Speeds wheelAsOne = {"2.69", "5.7", "10.3", "17.62", "2.27"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SpeedInputs, testing::Values(
    InputCase{"RatioIsUsedAsShown", {{field::z1, "1"}, {field::z2, "3"}},
              "0.33", {"10.57", "22.41", "40.49", "69.25", "8.91"}},
    InputCase{"AllRatiosOneTrailingZeroDropped",
              {{field::dvig, "1000"}, {field::most, "1"}, {field::z1, "7"}, {field::z2, "7"},
               {field::kpp1, "1"}, {field::kpp2, "1"}, {field::kpp3, "1"}, {field::kppr, "1"}},
              "1", {"177.1", "177.1", "177.1", "177.1", "177.1"}},
    InputCase{"WholeResultHasNoSeparator",
              {{field::dvig, "1000"}, {field::most, "88.548"}, {field::z1, "7"}, {field::z2, "7"}},
              "1", {"0.31", "0.65", "1.17", "2", "0.26"}},
    InputCase{"CommaReadsAsOne", {{field::koleso, "0,94"}}, "1.38", wheelAsOne},
    InputCase{"ClearedFieldReadsAsOne", {{field::koleso, ""}}, "1.38", wheelAsOne},
    InputCase{"SpacesBeforeEngineSpeed", {{field::dvig, "   2000"}, {field::koleso, "0.94   "}},
              "1.38", {"2.53", "5.36", "9.68", "16.56", "2.13"}},
    InputCase{"EngineSpeedWithTrailingSpaceIsOne", {{field::dvig, "2000 "}},
              "1.38", {"0", "0", "0", "0.01", "0"}},
    InputCase{"EngineSpeedWithDecimalsIsOne", {{field::dvig, "2000.0"}},
              "1.38", {"0", "0", "0", "0.01", "0"}},
    InputCase{"NegativeEngineSpeed", {{field::dvig, "-2000"}},
              "1.38", {"-2.53", "-5.36", "-9.68", "-16.56", "-2.13"}},
    InputCase{"HexadecimalEngineSpeed", {{field::dvig, "$7D0"}},
              "1.38", {"2.53", "5.36", "9.68", "16.56", "2.13"}},
    InputCase{"AxleDeletedReadsAsOne", {{field::most, ""}},
              "1.38", {"39.18", "83.06", "150.09", "256.66", "33.03"}}),
    [](const auto& row) { return row.param.name; });
// clang-format on

TEST(SpeedCalculation, TypedResultIsReplacedByTheComputedSpeed)
{
    MemoryForm form;
    form.clickButton1();
    form.edit(field::Edit3, "9.685");
    EXPECT_EQ(form.text(field::Edit3), "9.68");
    // The pass works the ratio out again from z1 and z2 before the speeds, so the emptied text has
    // no part in them.
    form.edit(field::z1_z2, "");
    EXPECT_EQ(form.text(field::z1_z2), "1.38");
    EXPECT_EQ(speeds(form), startupExample);
}

struct FaultCase {
    const char* name;
    std::string_view field;
    std::string_view text;
    std::string report;
};

void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.name; }

class SpeedFaults : public testing::TestWithParam<FaultCase> {};

// All these rows fault before z1_z2 is written, the wheel rows included. Texts such as 1e320 and
// 1e4932 are within the decimal reader's range, so they are read as numbers and the fault comes
// from the calculation.
TEST_P(SpeedFaults, FaultEndsThePassAndKeepsUnwrittenFields)
{
    // Before the first pass nothing nests, so exactly one report comes and
    // every written field keeps its start-up text.
    MemoryForm form;
    form.edit(GetParam().field, GetParam().text);
    EXPECT_EQ(form.reports(), std::vector<std::string>{GetParam().report});
    EXPECT_EQ(form.text(field::z1_z2), "1");
    EXPECT_EQ(speeds(form), (Speeds{"1", "1", "1", "1", "1"}));
}

// The form's reports end in a full stop, which the exception's own text, checked in the last test,
// does not have.
const std::string divisionByZero = "Floating point division by zero.";
const std::string invalidOperation = "Invalid floating point operation.";
const std::string overflow = "Floating point overflow.";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SpeedFaults, testing::Values(
    FaultCase{"ZeroTeethZ2", field::z2, "0", divisionByZero},
    FaultCase{"SignedZeroZ2", field::z2, "-0.00", divisionByZero},
    FaultCase{"LoneSeparatorZ2", field::z2, ".", divisionByZero},
    FaultCase{"ReducerBeyondDouble", field::z1, "1e320", overflow},
    FaultCase{"ReducerBeyondExtended", field::z2, "1e-4930", overflow},
    FaultCase{"ReducerTooLargeToRound", field::z1, "1e19", invalidOperation},
    FaultCase{"SpeedFactorBeyondDouble", field::koleso, "1e309", overflow},
    FaultCase{"SpeedFactorBeyondExtended", field::koleso, "1e4932", overflow}),
    [](const auto& row) { return row.param.name; });
// clang-format on

TEST(SpeedFaults, ZeroOverZeroIsInvalid)
{
    MemoryForm form;
    // With z1 still nonzero this reports a division by zero, which is cleared so that only 0 / 0
    // is seen below.
    form.edit(field::z2, "0");
    form.clearReports();
    form.edit(field::z1, "0");
    EXPECT_EQ(form.reports(), std::vector<std::string>{invalidOperation});
}

TEST(SpeedFaults, SpeedFaultsInTheFirstGear)
{
    const auto reportsFor = [](std::string_view name, std::string_view text) {
        MemoryForm form;
        // Settles the ratio at 1.38 first. Otherwise the faulty edit would also write z1_z2, nest
        // a pass, and report the same fault twice.
        form.clickButton1();
        form.clearReports();
        form.edit(name, text);
        EXPECT_EQ(form.text(field::Edit1), "2.53") << "a faulty first gear writes no speed";
        return form.reports();
    };
    EXPECT_EQ(reportsFor(field::kpp1, "0"), std::vector<std::string>{divisionByZero});
    EXPECT_EQ(reportsFor(field::most, "0"), std::vector<std::string>{divisionByZero});
    EXPECT_EQ(reportsFor(field::kpp1, "1e-320"), std::vector<std::string>{overflow});
    EXPECT_EQ(reportsFor(field::kpp1, "1e-4930"), std::vector<std::string>{overflow});
    EXPECT_EQ(reportsFor(field::kpp1, "1e-16"), std::vector<std::string>{invalidOperation});

    // Zero engine speed over a zero ratio is zero over zero.
    MemoryForm form;
    // Zero is a valid engine speed and gives speeds of zero. This edit also settles the ratio, so
    // the next one reports only once.
    form.edit(field::dvig, "0");
    form.clearReports();
    form.edit(field::kpp1, "0");
    EXPECT_EQ(form.reports(), std::vector<std::string>{invalidOperation});
}

TEST(SpeedFaults, ReducerRoundingToZeroFaultsInEveryGear)
{
    MemoryForm form;
    form.clickButton1();
    form.clearReports();
    form.edit(field::z2, "10000"); // 18 / 10000 is shown as 0
    EXPECT_EQ(form.text(field::z1_z2), "0");
    // The write of "0" nests one pass, which faults at gear I; so does the outer one.
    EXPECT_EQ(form.reports(), (std::vector<std::string>{divisionByZero, divisionByZero}));
    EXPECT_EQ(speeds(form), startupExample);
}

TEST(SpeedFaults, FaultInGearThreeIsReportedByEveryActivePass)
{
    MemoryForm form;
    form.edit(field::kpp3, "0"); // writes z1_z2 and gears I and II, then faults
    form.clearReports();
    form.resetCounters();

    // The ratio stays, so writing Edit1 nests the second pass and writing Edit2 the third, which
    // faults at gear III. That ends only the third pass: the second and then the first go on to
    // the same gear and fault there too, which makes three reports.
    form.edit(field::dvig, "3000");
    EXPECT_EQ(form.text(field::Edit1), "3.79");
    EXPECT_EQ(form.text(field::Edit2), "8.04");
    EXPECT_EQ(form.text(field::Edit3), "1");
    EXPECT_EQ(form.text(field::Edit4), "1");
    EXPECT_EQ(form.text(field::Edit5), "1");
    EXPECT_EQ(form.deepestNesting(), 3);
    EXPECT_EQ(form.reports(), std::vector<std::string>(3, divisionByZero));
}

TEST(SpeedFaults, FaultLeavesTheHandlerAsAnException)
{
    // A bare field set has no form around it to turn the fault into a report, so the exception
    // itself reaches the test.
    MemoryFieldSet fields;
    fields.setText(field::z2, "0");
    try {
        Button1Click(fields);
        FAIL() << "no fault";
    } catch (const std::exception& fault) {
        EXPECT_STREQ(fault.what(), "Floating point division by zero");
    }
}

} // namespace
} // namespace velirad
