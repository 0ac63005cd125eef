// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/platform/work_area.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct PlaceCase {
    const char* name;
    RECT work, frame;
    POINT placed;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class WorkAreaPlace : public testing::TestWithParam<PlaceCase> {};

// A second monitor's work area, right of a first one of 1920 pixels and
// below a task bar of 40 at its top: its rectangle, not only its size,
// decides where a frame goes.
constexpr RECT secondMonitor{1920, 40, 3840, 1080};

TEST_P(WorkAreaPlace, PutsTheFrameInsideTheWorkAreasRectangle)
{
    const PlaceCase& c = GetParam();
    const POINT placed = work_area::place(c.work, c.frame);
    EXPECT_EQ(placed.x, c.placed.x);
    EXPECT_EQ(placed.y, c.placed.y);
}

INSTANTIATE_TEST_SUITE_P(Rows, WorkAreaPlace, testing::Values(
    PlaceCase{"inside_stays", secondMonitor, {2802, 205, 3180, 587}, {2802, 205}},
    PlaceCase{"left_of_the_area_goes_to_its_left_edge", secondMonitor, {882, 165, 1260, 547}, {1920, 165}},
    PlaceCase{"under_the_top_bar_goes_below_it", secondMonitor, {2802, 0, 3180, 382}, {2802, 40}},
    PlaceCase{"past_the_bottom_right_comes_back", secondMonitor, {3700, 1000, 4078, 1382}, {3462, 698}},
    PlaceCase{"larger_than_the_area_keeps_its_corner_inside", {1920, 40, 2220, 340}, {1800, 0, 2178, 382}, {1920, 40}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
