// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/line_editor/line_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace velirad {
namespace {

using Motion = LineEditor::Motion;

// One row: the text is set, the selection made from anchor and caret, the steps run, and then the
// text and both selection ends are compared. The ends come back in order, so a row cannot show
// which of them holds the caret; LineEditorUndo checks that.
struct EditCase {
    const char* name;
    std::u16string_view text;
    // Signed, since rows pass ends outside the text on purpose: on "123" select(1, 99) must give 1
    // to 3, and on "12345" select(2, -1) must give 2 to 5.
    long long anchor, caret;                     // the selection before the steps
    std::function<void(LineEditor&)> steps;
    std::u16string_view result;
    std::size_t selectionStart, selectionEnd;    // afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in EditCase's namespace;
// without it a failing row would be printed as raw bytes.
void PrintTo(const EditCase& row, std::ostream* out) { *out << row.name; }

class LineEditorEdits : public testing::TestWithParam<EditCase> {};

TEST_P(LineEditorEdits, LeaveTheTextAndSelection)
{
    const EditCase& row = GetParam();
    LineEditor editor;
    // The text goes in before the selection: setText puts the caret at 0 and select keeps its ends
    // inside the text present, so the other order would lose the row's selection. It also leaves
    // nothing to undo, so an undo among the steps can take back those steps alone.
    editor.setText(row.text);
    editor.select(row.anchor, row.caret);
    row.steps(editor);
    EXPECT_TRUE(editor.text() == row.result);
    EXPECT_EQ(editor.selectionStart(), row.selectionStart);
    EXPECT_EQ(editor.selectionEnd(), row.selectionEnd);
}

// Sends one insert for each char16_t, so the rows can tell whether inserts in a row merge into one
// undo step: "123" is three inserts, and one undo must leave "". A surrogate pair would be split
// in two here. The view covers the loop's own copy of the key and is good for that call alone.
void type(LineEditor& editor, std::u16string_view keys)
{
    for (char16_t key : keys) editor.insert(std::u16string_view(&key, 1));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, LineEditorEdits, testing::Values(
    EditCase{"typing_in_a_row_is_one_step_to_undo", u"", 0, 0,
             [](LineEditor& e) { type(e, u"123"); e.undo(); }, u"", 0, 0},
    EditCase{"a_second_undo_redoes_and_selects_the_text", u"", 0, 0,
             [](LineEditor& e) { type(e, u"123"); e.undo(); e.undo(); }, u"123", 0, 3},
    EditCase{"typing_over_a_selection_undoes_to_it_selected", u"12345", 1, 3,
             [](LineEditor& e) { type(e, u"x"); e.undo(); }, u"12345", 1, 3},
    EditCase{"typing_after_an_undo_is_a_step_of_its_own", u"12", 2, 2,
             [](LineEditor& e) { type(e, u"3"); e.undo(); e.move(Motion::End, false); type(e, u"45"); e.undo(); },
             u"12", 2, 2},
    EditCase{"typing_replaces_the_selection", u"12345", 3, 1,
             [](LineEditor& e) { type(e, u"xy"); }, u"1xy45", 3, 3},
    EditCase{"backspacing_in_a_row_undoes_at_once", u"12345", 5, 5,
             [](LineEditor& e) { e.backspace(); e.backspace(); e.backspace(); e.undo(); }, u"12345", 2, 5},
    EditCase{"deleting_in_a_row_undoes_at_once", u"12345", 0, 0,
             [](LineEditor& e) { e.deleteForward(); e.deleteForward(); e.undo(); }, u"12345", 0, 2},
    EditCase{"moving_the_caret_starts_a_new_step", u"ab", 0, 0,
             [](LineEditor& e) { e.move(Motion::End, false); type(e, u"x"); e.move(Motion::Home, false); type(e, u"y"); e.undo(); },
             u"abx", 0, 0},
    EditCase{"backspace_and_delete_take_the_selection", u"12345", 1, 4,
             [](LineEditor& e) { e.backspace(); e.move(Motion::End, false); e.move(Motion::Home, true); e.deleteForward(); },
             u"", 0, 0},
    EditCase{"a_paste_ends_before_its_first_line_break", u"9", 1, 1,
             [](LineEditor& e) { e.insert(u"12\r\n34"); }, u"912", 3, 3},
    EditCase{"a_line_break_alone_still_replaces_the_selection", u"12", 0, 2,
             [](LineEditor& e) { e.insert(u"\n5"); }, u"", 0, 0},
    EditCase{"backspace_takes_a_whole_surrogate_pair", u"a\U0001F600b", 3, 3,
             [](LineEditor& e) { e.backspace(); }, u"ab", 1, 1},
    EditCase{"arrows_step_over_a_surrogate_pair", u"a\U0001F600b", 0, 0,
             [](LineEditor& e) { e.move(Motion::Right, false); e.move(Motion::Right, true); }, u"a\U0001F600b", 1, 3},
    EditCase{"a_selection_end_inside_a_pair_moves_before_it", u"a\U0001F600b", 2, 4, [](LineEditor&) {},
             u"a\U0001F600b", 1, 4},
    EditCase{"selection_ends_are_kept_inside_the_text", u"123", 1, 99, [](LineEditor&) {}, u"123", 1, 3},
    EditCase{"a_caret_of_minus_one_selects_to_the_end", u"12345", 2, -1, [](LineEditor&) {}, u"12345", 2, 5},
    EditCase{"a_negative_start_drops_the_selection_at_the_caret", u"12345", 1, 4,
             [](LineEditor& e) { e.select(-1, 0); }, u"12345", 4, 4},
    EditCase{"arrows_extend_and_do_not_collapse_a_selection", u"12345", 1, 3,
             [](LineEditor& e) { e.move(Motion::Right, false); }, u"12345", 4, 4},
    EditCase{"word_moves_go_to_the_starts_of_words", u"12 345  6", 0, 0,
             [](LineEditor& e) { e.move(Motion::WordRight, false); e.move(Motion::WordRight, true); }, u"12 345  6", 3, 8},
    EditCase{"word_left_skips_the_spaces_then_the_word", u"12 345  6", 8, 8,
             [](LineEditor& e) { e.move(Motion::WordLeft, true); }, u"12 345  6", 3, 8},
    EditCase{"a_double_click_takes_the_word_under_it", u"12 345  6", 0, 0,
             [](LineEditor& e) { e.selectWordAt(4); }, u"12 345  6", 3, 6},
    EditCase{"a_double_click_on_spaces_takes_the_spaces", u"12 345  6", 0, 0,
             [](LineEditor& e) { e.selectWordAt(7); }, u"12 345  6", 6, 8},
    EditCase{"a_double_click_past_the_end_takes_the_last_word", u"12 345", 0, 0,
             [](LineEditor& e) { e.selectWordAt(50); }, u"12 345", 3, 6},
    EditCase{"control_backspace_deletes_back_to_the_word_start", u"12 345  6", 8, 8,
             [](LineEditor& e) { e.deleteWordBackward(); }, u"12 6", 3, 3},
    EditCase{"control_backspace_in_a_word_deletes_its_front", u"12 345", 5, 5,
             [](LineEditor& e) { e.deleteWordBackward(); }, u"12 5", 3, 3},
    EditCase{"control_delete_deletes_to_the_next_word", u"12 345  6", 3, 3,
             [](LineEditor& e) { e.deleteWordForward(); }, u"12 6", 3, 3},
    EditCase{"word_deletion_takes_a_selection_alone", u"12 345", 1, 4,
             [](LineEditor& e) { e.deleteWordBackward(); e.select(0, 0); e.deleteWordForward(); }, u"", 0, 0},
    EditCase{"control_delete_on_a_selection_deletes_the_selection_alone", u"12 345 67", 1, 4,
             [](LineEditor& e) { e.deleteWordForward(); }, u"145 67", 1, 1},
    EditCase{"control_backspace_on_a_selection_deletes_the_selection_alone", u"12 345 67", 4, 1,
             [](LineEditor& e) { e.deleteWordBackward(); }, u"145 67", 1, 1},
    EditCase{"word_deletion_is_a_step_of_its_own_to_undo", u"12 345", 6, 6,
             [](LineEditor& e) { e.backspace(); e.deleteWordBackward(); e.undo(); }, u"12 34", 3, 5}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// An undone selection comes back as it was made: the caret at the end it had.
TEST(LineEditorUndo, RestoresTheSelectionWithItsDirection)
{
    for (const bool backward : {false, true}) {
        SCOPED_TRACE(backward ? "made backwards" : "made forwards");
        LineEditor editor;
        editor.setText(u"12345");
        // Both directions cover 1 to 4, so selectionStart and selectionEnd would be the same for
        // them; anchor and caret tell them apart.
        editor.select(backward ? 4 : 1, backward ? 1 : 4);
        // Gives "1x5" with no selection, so the ends compared below can come from the undo alone.
        editor.insert(u"x");
        ASSERT_TRUE(editor.undo());
        EXPECT_TRUE(editor.text() == u"12345");
        EXPECT_EQ(editor.anchor(), backward ? 4u : 1u);
        EXPECT_EQ(editor.caret(), backward ? 1u : 4u);
    }
}

TEST(LineEditorSteps, SayWhetherTheyEditedEvenToTheSameText)
{
    LineEditor editor;
    editor.setText(u"5");
    EXPECT_FALSE(editor.canUndo());
    // setText left the caret at 0, so the steps back find nothing to take; the undo below must
    // fail too, as a refused edit records no step.
    EXPECT_FALSE(editor.backspace()) << "nothing before the caret";
    EXPECT_FALSE(editor.deleteWordBackward()) << "no word before the caret";
    EXPECT_FALSE(editor.undo());
    // Selected first, so the insert replaces "5" with "5": its result must report that an edit was
    // made, not that the text differs.
    editor.selectAll();
    EXPECT_TRUE(editor.insert(u"5")) << "typing the selected character again is an edit";
    EXPECT_TRUE(editor.text() == u"5");
    EXPECT_TRUE(editor.canUndo());
    EXPECT_FALSE(editor.deleteForward()) << "nothing after the caret";
    // An insert stops before the first line break, so this one is empty, and with nothing selected
    // there is nothing to replace. With a selection it would still delete that, as a row above
    // checks with "\n5".
    EXPECT_FALSE(editor.insert(u"\r\n")) << "an empty paste with no selection";
}

// Each edit and write says whether it left the characters as they were,
// which spares the window reading the whole text after it.
TEST(LineEditorSteps, SayWhetherTheEditKeptTheCharacters)
{
    LineEditor editor;
    // Runs a step that must edit, then reads the flag at once, since the next edit overwrites it.
    // EXPECT is used because ASSERT returns without a value and would not compile in a lambda that
    // returns bool.
    const auto kept = [&editor](const std::function<bool(LineEditor&)>& step) {
        EXPECT_TRUE(step(editor));
        return editor.lastEditKeptTheCharacters();
    };
    editor.setText(u"1.25");
    EXPECT_FALSE(editor.lastEditKeptTheCharacters()) << "a write of another text";
    editor.setText(u"1.25");
    EXPECT_TRUE(editor.lastEditKeptTheCharacters()) << "a write of the same text";
    // Positions 1 to 3 of "1.25" are ".2", so the insert below puts back what it removes and
    // leaves the caret at 3.
    editor.select(1, 3);
    EXPECT_TRUE(kept([](LineEditor& e) { return e.insert(u".2"); })) << "a selection typed over with itself";
    EXPECT_FALSE(kept([](LineEditor& e) { return e.insert(u"7"); }));
    // The text goes from "1.275" back to "1.25". That is a change although "1.25" stood there two
    // steps ago: the comparison is with the text just before the edit.
    EXPECT_FALSE(kept([](LineEditor& e) { return e.backspace(); }));
    EXPECT_FALSE(kept([](LineEditor& e) { return e.undo(); })) << "undo brings another text back";
    // The undo brought back "1.275", so 0 to 2 is "1.", and both the insert and its undo exchange
    // "1." for "1.".
    editor.select(0, 2);
    EXPECT_TRUE(kept([](LineEditor& e) { return e.insert(u"1."); }));
    EXPECT_TRUE(kept([](LineEditor& e) { return e.undo(); })) << "undo of a change to the same characters";
}

TEST(LineEditorSteps, TheProgramsWriteForgetsTheUndoStep)
{
    LineEditor editor;
    editor.setText(u"12");
    // Needed because setText leaves the caret at 0; from the end the insert makes "123" and a step
    // that can be undone until the next setText.
    editor.move(Motion::End, false);
    editor.insert(u"3");
    editor.setText(u"7.5");
    EXPECT_FALSE(editor.canUndo());
    EXPECT_EQ(editor.caret(), 0u);
    EXPECT_FALSE(editor.hasSelection());
}

TEST(LineEditorSteps, TypingAtTheEndOfALongTextKeepsTheRestAsItWas)
{
    LineEditor editor;
    std::u16string text(1'000'000, u'7');
    editor.setText(text);
    editor.move(Motion::End, false);
    type(editor, u"12");
    editor.backspace();
    text += u'1';
    EXPECT_TRUE(editor.text() == text);
    // A backspace after typing is a step of its own, so this undo puts back the "2", selected, and
    // the length returns to 1,000,000 + 2.
    editor.undo();
    EXPECT_EQ(editor.text().size(), 1'000'002u) << "the backspace is undone, not the typing";
    EXPECT_EQ(editor.selectedText(), u"2");
}

} // namespace
} // namespace velirad
