// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_rules/application_title.h"
#include "window_rules/chooser_rules.h"
#include "window_rules/field_menu_rules.h"
#include "window_rules/letter_case.h"
#include "window_rules/paste_rule.h"
#include "window_rules/placement.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace velirad {
namespace {

// Checks the window rules as plain functions, with no window opened: the chooser's completion,
// steps and picks, the field menu, placement, pasted text, the title and small letters. Completion
// and title run as parameterized suites, one named test for each row; the other tests make their
// calls directly or loop over local rows. The completion rows share this list, so the item numbers
// they expect are positions in it, and reordering it changes what they mean.
constexpr std::array<std::u16string_view, 4> items = {u"ГАЗ-53", u"ГАЗ-69 ГАЗ-21", u"ГАЗ-52", u"ВАЗ 2101"};

// One row: the box before a key, the character typed, and the box expected afterwards. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. With item -1 the two completed fields are not compared.
struct CompletionCase {
    const char* name;
    std::u16string_view text;
    std::optional<std::size_t> selectionStart; // nothing: no selection
    std::u16string_view typed;
    int item;                                  // -1: nothing completes
    std::u16string_view completedText;
    std::size_t completedSelectionStart;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CompletionCase; without it a failing row is printed as raw bytes.
void PrintTo(const CompletionCase& row, std::ostream* out) { *out << row.name; }

// Holds no state of its own; it binds the suite's name to the row type that GetParam() returns.
class ChooserCompletion : public testing::TestWithParam<CompletionCase> {};

TEST_P(ChooserCompletion, CompletesToTheFirstItemThatBeginsWithTheSearchText)
{
    const CompletionCase& row = GetParam();
    // The flag tells whether there is a selection; the 0 passed without one only fills the
    // argument.
    const auto completion = chooser::complete(row.text, row.selectionStart.has_value(), row.selectionStart.value_or(0),
                                              row.typed, items);
    if (row.item < 0) {
        EXPECT_FALSE(completion.has_value());
        return;
    }
    // ASSERT, not EXPECT: the lines below dereference the optional, so the test must stop here if
    // it is empty.
    ASSERT_TRUE(completion.has_value());
    EXPECT_EQ(completion->item, row.item);
    EXPECT_TRUE(completion->text == row.completedText);
    EXPECT_EQ(completion->selectionStart, row.completedSelectionStart);
    // The selection reaches the end of the text, so the next character typed replaces the
    // completed tail. For "ВАЗ 2101" after "В" that is 1 + 7 = 8.
    EXPECT_EQ(completion->selectionStart + completion->selectionLength, completion->text.size());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, ChooserCompletion, testing::Values(
    CompletionCase{"first_letter_over_the_whole_text_selected", u"ГАЗ-53", 0, u"В", 3, u"ВАЗ 2101", 1},
    CompletionCase{"shared_beginning_completes_the_first_item", u"ГАЗ-", std::nullopt, u"5", 0, u"ГАЗ-53", 5},
    CompletionCase{"the_last_digit_decides", u"ГАЗ-53", 5, u"2", 2, u"ГАЗ-52", 6},
    CompletionCase{"small_letters_complete_and_stay_small", u"газ-", std::nullopt, u"6", 1, u"газ-69 ГАЗ-21", 5},
    CompletionCase{"small_letters_further_on", u"газ-69 ГАЗ-21", 7, u"г", 1, u"газ-69 гАЗ-21", 8},
    CompletionCase{"a_letter_after_the_whole_text_completes_nothing", u"ГАЗ-53", std::nullopt, u"А", -1, u"", 0},
    CompletionCase{"a_Latin_letter_that_looks_Cyrillic_completes_nothing", u"", std::nullopt, u"B", -1, u"", 0},
    CompletionCase{"in_front_of_a_selection_in_the_middle", u"ГАЗ-53", 1, u"а", 0, u"ГаЗ-53", 2}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(ChooserSteps, ArrowsMoveByOneItemWithinTheList)
{
    EXPECT_EQ(chooser::stepTarget(-1, 1, 4), 0);  // Down from no item: the first
    EXPECT_EQ(chooser::stepTarget(-1, -1, 4), -1); // Up from no item: nowhere
    EXPECT_EQ(chooser::stepTarget(1, 1, 4), 2);
    EXPECT_EQ(chooser::stepTarget(1, -1, 4), 0);
    EXPECT_EQ(chooser::stepTarget(0, -1, 4), -1); // past either end: no change
    EXPECT_EQ(chooser::stepTarget(3, 1, 4), -1);
}

// Notches step the box, up for a turn away from the user; parts of a notch
// add up, in either direction, until they make one.
TEST(ChooserWheel, EachWholeNotchStepsOneItem)
{
    // One object serves all the turns, since it carries the unfinished part of a notch from call
    // to call; the order of these lines matters.
    chooser::WheelSteps wheel;
    EXPECT_EQ(wheel.turned(120), -1);
    // Three notches of 120 in a single turn give three steps at once.
    EXPECT_EQ(wheel.turned(-360), 3);
    EXPECT_EQ(wheel.turned(60), 0);
    EXPECT_EQ(wheel.turned(30), 0);
    // 60 + 30 + 30 makes 120, so the step comes only with this third part.
    EXPECT_EQ(wheel.turned(30), -1);
    EXPECT_EQ(wheel.turned(-90), 0);
    // The notch before left no remainder, so -90 and -30 make exactly one step down.
    EXPECT_EQ(wheel.turned(-30), 1);
    EXPECT_EQ(wheel.turned(15, 15), -1); // a notch of another size
}

TEST(ChooserOpenList, OnlyAnArrowOrAClickOnAnotherItemPicks)
{
    using chooser::ListAction;
    // No item, the first and a middle one; item 3, clicked below, is never the selected one.
    for (int selected : {-1, 0, 2}) {
        SCOPED_TRACE(selected);
        // However the list is closed, and whatever it marked, nothing is picked.
        EXPECT_EQ(chooser::pickInOpenList(ListAction::Close, 0, selected, 4), -1);
        EXPECT_EQ(chooser::pickInOpenList(ListAction::Arrow, 1, selected, 4), chooser::stepTarget(selected, 1, 4));
        EXPECT_EQ(chooser::pickInOpenList(ListAction::Arrow, -1, selected, 4), chooser::stepTarget(selected, -1, 4));
        EXPECT_EQ(chooser::pickInOpenList(ListAction::ClickOnItem, 3, selected, 4), 3);
    }
    // A click on the item already selected is not another item.
    EXPECT_EQ(chooser::pickInOpenList(ListAction::ClickOnItem, 2, 2, 4), -1);
    EXPECT_EQ(chooser::pickInOpenList(ListAction::ClickOnItem, 0, -1, 4), 0);
    // A click beside the items (none under the pointer) picks nothing.
    EXPECT_EQ(chooser::pickInOpenList(ListAction::ClickOnItem, -1, 1, 4), -1);
    // With four items the last index is 3, so 4 is already outside the list.
    EXPECT_EQ(chooser::pickInOpenList(ListAction::ClickOnItem, 4, 1, 4), -1);
}

// Work areas that do not start at the screen's origin: a panel at the top
// or at the left, a second monitor right of the first, one left of it.
// Each item of a field's context menu is enabled exactly when it can act.
TEST(FieldMenu, AnItemIsEnabledWhenItCanAct)
{
    using field_menu::Item;
    // Letters are added in the order of this list, not of the alphabet, so the expected strings
    // must follow it: U, R, X, C, V, D, A.
    const auto enabledItems = [](const field_menu::State& state) {
        std::string letters;
        // clang-format off
        for (const auto& [item, letter] : {std::pair{Item::Undo, 'U'}, {Item::Redo, 'R'}, {Item::Cut, 'X'}, {Item::Copy, 'C'},
                                           {Item::Paste, 'V'}, {Item::Delete, 'D'}, {Item::SelectAll, 'A'}})
            if (field_menu::enabled(item, state)) letters += letter;
        // clang-format on
        return letters;
    };
    field_menu::State empty;
    EXPECT_EQ(enabledItems(empty), "");
    // The flags are given by position. This state and the next together enable each of the seven
    // items exactly once.
    field_menu::State typedInto{true, false, true, false, true, true, false};
    EXPECT_EQ(enabledItems(typedInto), "UVA");
    field_menu::State allSelected{true, true, false, true, false, true, true};
    EXPECT_EQ(enabledItems(allSelected), "RXCD");
    // A text that cannot be written can be copied and selected, nothing more.
    field_menu::State readOnly{false, true, true, true, true, true, false};
    EXPECT_EQ(enabledItems(readOnly), "CA");
}

TEST(Placement, KeepsTheWindowInsideAWorkAreaAwayFromTheOrigin)
{
    using velirad::layout::Rect;
    // A frame past the right or bottom edge is moved back by the excess: 1920 + 1280 - 378 = 2822.
    // In the last row, aligning the bottoms would give 400 + 600 - 900 = 100, above the area, so
    // the top edge wins and y is 400.
    const struct {
        const char* name;
        Rect frame, area;
        int x, y;
    } rows[] = {
        {"under a top panel, laid out inside", {882, 165, 378, 382}, {0, 32, 1920, 1048}, 882, 165},
        {"under a top panel, laid out above it", {882, 10, 378, 382}, {0, 32, 1920, 1048}, 882, 32},
        {"right of a left panel", {20, 165, 378, 382}, {48, 0, 1872, 1080}, 48, 165},
        {"on a monitor right of the first", {1000, 165, 378, 382}, {1920, 0, 1280, 1024}, 1920, 165},
        {"past the right edge of the second monitor", {3100, 165, 378, 382}, {1920, 0, 1280, 1024}, 2822, 165},
        {"on a monitor left of the first", {-100, 700, 378, 382}, {-1280, 0, 1280, 1024}, -378, 642},
        {"taller than an area below a panel", {100, 100, 300, 900}, {0, 400, 800, 600}, 100, 400},
    };
    for (const auto& row : rows) {
        const Rect placed = velirad::positionInside(row.frame, row.area);
        EXPECT_EQ(placed.x, row.x) << row.name;
        EXPECT_EQ(placed.y, row.y) << row.name;
        // The window is moved but never resized, even when it is taller than the area.
        EXPECT_EQ(placed.width, row.frame.width) << row.name;
        EXPECT_EQ(placed.height, row.frame.height) << row.name;
    }
}

TEST(PasteRule, KeepsTheFirstLineWithoutByteOrderMarks)
{
    const struct {
        std::u16string_view clipboard, pasted;
    } rows[] = {
        // clang-format off
        {u"12", u"12"},           {u"12\n", u"12"},          {u"12\r\n34\r\n", u"12"}, {u"12\r34", u"12"},
        {u"\n12", u""},           {u"\uFEFF15.5", u"15.5"},   {u"\uFEFF12\r\n", u"12"}, {u"\uFEFF", u""},
        {u"\uFEFF\uFEFF3.5", u"3.5"}, {u"\uFEFF\uFEFF\uFEFF3.5\n", u"3.5"}, {u"\uFEFF\uFEFF", u""},
        // clang-format on
        {u"1\uFEFF2", u"1\uFEFF2"}, // only marks in front are the clipboard's
        {u"", u""},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i)
        EXPECT_TRUE(velirad::pastedText(rows[i].clipboard) == rows[i].pasted) << "row " << i;
}

struct TitleCase {
    const char* name;
    std::u16string_view path;
    std::u16string_view title;
};

// Lets a failing row show its name, as for CompletionCase.
void PrintTo(const TitleCase& row, std::ostream* out) { *out << row.name; }

class ApplicationTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, IsTheExecutablesNameUpToTheFirstFullStop)
{
    EXPECT_TRUE(applicationTitle(GetParam().path) == GetParam().title);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, ApplicationTitle, testing::Values(
    TitleCase{"installed_program", u"/usr/bin/velirad", u"velirad"},
    TitleCase{"windows_executable", u"C:/Program Files/Velirad/Velirad.exe", u"Velirad"},
    TitleCase{"windows_path_with_backslashes", u"C:\\Program Files\\Velirad\\Velirad.exe", u"Velirad"},
    TitleCase{"upper_case_after_the_first_letter", u"/opt/VELIRAD", u"Velirad"},
    TitleCase{"up_to_the_first_full_stop", u"/tmp/velirad.test.bin", u"velirad"},
    TitleCase{"first_letter_kept_lower", u"/tmp/vELIRAD", u"velirad"},
    TitleCase{"cyrillic_letters", u"/tmp/ВЕЛИРАД.EXE", u"Велирад"},
    TitleCase{"a_name_that_starts_with_a_full_stop", u"/tmp/.velirad", u""}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(LetterCase, CapitalsOfTheCoveredScriptsHaveSmallForms)
{
    EXPECT_TRUE(toLowerCase(u"ГАЗ-69 ВАЗ ÀÉ ΣΩ ЁЂ Z") == u"газ-69 ваз àé σω ёђ z");
    // Both signs lie among the Latin-1 letters, where capitals and small letters are 0x20 apart;
    // shifting the whole range would turn × into ÷ and ß into ÿ.
    EXPECT_TRUE(toLowerCase(u"×ß") == u"×ß"); // not letters with a small form here
    EXPECT_TRUE(startsWithIgnoringCase(u"ГАЗ-53", u"гаЗ-5"));
    // The beginning is one character longer than the text, so it cannot match although all three
    // letters of the text agree.
    EXPECT_FALSE(startsWithIgnoringCase(u"ГАЗ", u"ГАЗ-"));
}

} // namespace
} // namespace velirad
