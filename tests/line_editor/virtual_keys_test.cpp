// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/line_editor/virtual_keys.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velirad {
namespace {

using Kind = VirtualKeyCommand::Kind;
using Motion = LineEditor::Motion;

// One key press with its Ctrl and Shift state, and the command it must give; nullopt stands for a
// key that gives the field no command, such as a letter, which arrives later as a character.
struct KeyCase {
    const char* name;
    unsigned virtualKey;
    bool control, shift;
    std::optional<VirtualKeyCommand> command;
};

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

class FieldKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(FieldKeys, DecodeLikeTheEditBox)
{
    const KeyCase& row = GetParam();
    const auto command = commandForKey(row.virtualKey, row.control, row.shift);
    // Ends the row when one side has a command and the other none. Past it both are present or
    // both absent, so testing command alone is enough before row.command is dereferenced.
    ASSERT_EQ(command.has_value(), row.command.has_value());
    if (!command) return;
    EXPECT_EQ(command->kind, row.command->kind);
    // Motion and extend mean something for Move alone; act() fills them with Left and false, which
    // must not be compared.
    if (command->kind == Kind::Move) {
        EXPECT_EQ(command->motion, row.command->motion);
        EXPECT_EQ(command->extend, row.command->extend);
    }
}

VirtualKeyCommand moveBy(Motion motion, bool extend) { return {Kind::Move, motion, extend}; }
VirtualKeyCommand act(Kind kind) { return {kind, Motion::Left, false}; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, FieldKeys, testing::Values(
    KeyCase{"left", 0x25, false, false, moveBy(Motion::Left, false)},
    KeyCase{"shift_right_extends", 0x27, false, true, moveBy(Motion::Right, true)},
    KeyCase{"control_left_goes_by_words", 0x25, true, false, moveBy(Motion::WordLeft, false)},
    KeyCase{"control_shift_right", 0x27, true, true, moveBy(Motion::WordRight, true)},
    KeyCase{"home", 0x24, false, false, moveBy(Motion::Home, false)},
    KeyCase{"shift_end", 0x23, false, true, moveBy(Motion::End, true)},
    KeyCase{"delete", 0x2E, false, false, act(Kind::Delete)},
    KeyCase{"shift_delete_cuts", 0x2E, false, true, act(Kind::Cut)},
    KeyCase{"control_insert_copies", 0x2D, true, false, act(Kind::Copy)},
    KeyCase{"shift_insert_pastes", 0x2D, false, true, act(Kind::Paste)},
    KeyCase{"insert_alone_does_nothing", 0x2D, false, false, std::nullopt},
    KeyCase{"up_is_not_the_fields", 0x26, false, false, std::nullopt},
    KeyCase{"a_letter_key_comes_as_a_character", 0x41, true, false, std::nullopt},
    KeyCase{"control_backspace_deletes_a_word", 0x08, true, false, act(Kind::DeleteWordBackward)},
    KeyCase{"backspace_alone_comes_as_a_character", 0x08, false, false, std::nullopt},
    KeyCase{"control_delete_deletes_a_word", 0x2E, true, false, act(Kind::DeleteWordForward)}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(FieldAltKeys, AltBackspaceUndoesAndOtherAltKeysAreTheMenus)
{
    const auto undo = commandForAltKey(0x08);
    // ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(undo.has_value());
    EXPECT_EQ(undo->kind, Kind::Undo);
    EXPECT_FALSE(commandForAltKey(0x2E).has_value()); // Alt+Delete
    EXPECT_FALSE(commandForAltKey(0x4F).has_value()); // Alt+O: a menu's key
}

TEST(FieldCharacters, ControlLettersEditAndOtherControlsDoNothing)
{
    // A control letter arrives as its place in the alphabet: Ctrl+C is 0x03, Ctrl+V 0x16 (22),
    // Ctrl+Z 0x1A (26). 0xD83D is the first half of a surrogate pair; it must count as typing on
    // its own, because commandForCharacter is given one char16_t at a time.
    const struct {
        char16_t character;
        std::optional<Kind> kind;
    } rows[] = {
        // clang-format off
        {0x01, Kind::SelectAll}, {0x03, Kind::Copy}, {0x08, Kind::Backspace}, {0x16, Kind::Paste},
        {0x18, Kind::Cut},       {0x1A, Kind::Undo}, {u'\t', std::nullopt},    {u'\r', std::nullopt},
        {u'\n', std::nullopt},   {0x1B, std::nullopt}, {0x7F, std::nullopt},   {u' ', Kind::Type},
        {u'5', Kind::Type},      {u'Ж', Kind::Type},  {0xD83D, Kind::Type},
        // clang-format on
    };
    for (const auto& row : rows) {
        const auto command = commandForCharacter(row.character);
        // The character is shown as a number, since several of these codes do not print. As an
        // ASSERT it ends the test at the first row that differs here, leaving the later rows
        // unchecked.
        ASSERT_EQ(command.has_value(), row.kind.has_value()) << "character " << int(row.character);
        if (command) {
            EXPECT_EQ(command->kind, *row.kind) << "character " << int(row.character);
        }
    }
}

TEST(FieldCharacters, TheCharacterAfterACommandsKeyIsDroppedWhateverItsCode)
{
    // Remembers whether the last key-down was a command's. drops() answers from that and clears
    // it, so a single character is dropped for a command's key.
    CharacterAfterCommand filter;
    filter.keyDown(true); // Ctrl+Backspace deleted a word
    EXPECT_TRUE(filter.drops()) << "its DEL or Backspace";
    EXPECT_FALSE(filter.drops()) << "a second character came from no key-down of a command";
    filter.keyDown(true); // Left, which brings no character
    // Left armed the filter and no character used it up; this key-down must disarm it, or the
    // typed '1' would be lost.
    filter.keyDown(false); // '1'
    EXPECT_FALSE(filter.drops()) << "the character of the key after the command";
}

} // namespace
} // namespace velirad
