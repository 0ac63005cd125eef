// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/handlers/gearbox_presets.h"
#include "tests/support/memory_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velirad {
namespace {

// Collects the ratio texts in the order of gears, so an expected list must follow that order too.
std::vector<std::string> ratios(const MemoryForm& form)
{
    std::vector<std::string> texts;
    for (const Gear& gear : gears) texts.push_back(form.text(gear.ratioField));
    return texts;
}

TEST(GearboxPresets, FirstRowEqualsTheStartupTexts)
{
    for (std::size_t gear = 0; gear < gears.size(); ++gear)
        EXPECT_EQ(gearboxPresets[0].ratios[gear], fieldStartupTexts[fieldIndex(gears[gear].ratioField)].text);
}

// Startup texts already equal row 0, so none of the writes changes a text and no pass starts;
// Edit1 keeps its startup "1".
TEST(GearboxPresets, PickingTheStartupGearboxChangesNothing)
{
    MemoryForm form;
    form.selectGearbox(0);
    EXPECT_EQ(form.passesRun(), 0);
    EXPECT_EQ(form.text(field::Edit1), "1");
}

TEST(GearboxPresets, PickingAnotherGearboxLoadsItsRowAndComputes)
{
    MemoryForm form;
    form.selectGearbox(1);
    EXPECT_EQ(ratios(form), (std::vector<std::string>{"3.115", "1.772", "1", "1", "3.738"}));
    EXPECT_EQ(form.text(field::Edit3), form.text(field::Edit4));
    EXPECT_EQ(form.text(field::Edit4), "16.56");
    EXPECT_EQ(form.text(field::Edit1), "5.32");
    EXPECT_TRUE(form.reports().empty());
}

TEST(GearboxPresets, OnlyChangedRatiosStartPasses)
{
    MemoryForm form;
    form.selectGearbox(0);
    int passesFromWrites = 0;
    // Attached after row 0 is in place, so only the changes made by the next selection are
    // counted.
    form.fields().onChange([&](std::string_view) { ++passesFromWrites; });
    form.selectGearbox(2); // kpp2 and kpp4 already hold 3.09 and 1
    EXPECT_EQ(passesFromWrites, 3);
    EXPECT_EQ(ratios(form), (std::vector<std::string>{"6.39", "3.09", "1.68", "1", "7.8"}));
}

TEST(GearboxPresets, IndexOutsideTheTableWritesNothing)
{
    for (int index : {-1, 4, 1000}) {
        MemoryForm form;
        // A text unlike row 0's, since a fallback to that row would go unnoticed over the startup
        // texts. The edit runs passes of its own, hence the reset.
        form.edit(field::kpp1, "2");
        form.resetCounters();
        form.selectGearbox(index);
        EXPECT_EQ(form.passesRun(), 0) << index;
        EXPECT_EQ(form.text(field::kpp1), "2") << index;
    }
}

TEST(GearboxPresets, FaultInAPassStartedByAWriteLetsTheOtherWritesGoOn)
{
    MemoryForm form;
    // A zero here makes the passes divide by zero; the report from this edit is dropped so that
    // only those of the selection remain.
    form.edit(field::z2, "0");
    form.clearReports();
    form.selectGearbox(3);
    EXPECT_EQ(ratios(form), (std::vector<std::string>{"3.753", "2.303", "1.493", "1", "3.867"}));
    // Four reports for five ratios: the fourth gear already holds "1", so its write starts no
    // pass.
    EXPECT_EQ(form.reports(), std::vector<std::string>(4, "Floating point division by zero."));
}

} // namespace
} // namespace velirad
