// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/line_editor/virtual_keys.h"

namespace velirad {

namespace {

// The platform's virtual-key codes this box takes.
enum : unsigned { keyBackspace = 0x08, keyEnd = 0x23, keyHome = 0x24, keyLeft = 0x25, keyRight = 0x27, keyInsert = 0x2D, keyDelete = 0x2E };

// Motion and extend are only fillers here, since they matter to Move alone.
VirtualKeyCommand command(VirtualKeyCommand::Kind kind) { return {kind, LineEditor::Motion::Left, false}; }

} // namespace

std::optional<VirtualKeyCommand> commandForKey(unsigned virtualKey, bool control, bool shift)
{
    using Motion = LineEditor::Motion;
    // Shift extends every motion the same way, so Ctrl+Shift+Left selects by word.
    const auto move = [shift](Motion motion) { return VirtualKeyCommand{VirtualKeyCommand::Kind::Move, motion, shift}; };
    switch (virtualKey) {
    case keyLeft: return move(control ? Motion::WordLeft : Motion::Left);
    case keyRight: return move(control ? Motion::WordRight : Motion::Right);
    case keyHome: return move(Motion::Home);
    case keyEnd: return move(Motion::End);
    case keyDelete:
        // Shift is tested before Control, so Ctrl+Shift+Delete cuts instead of deleting a word.
        if (shift) return command(VirtualKeyCommand::Kind::Cut);
        return command(control ? VirtualKeyCommand::Kind::DeleteWordForward : VirtualKeyCommand::Kind::Delete);
    case keyBackspace:
        // Backspace alone comes as a character; with Control, as DEL, which is not one.
        if (control) return command(VirtualKeyCommand::Kind::DeleteWordBackward);
        // A command here too would delete twice, since commandForCharacter already answers 0x08
        // with Backspace.
        return std::nullopt;
    case keyInsert:
        // Control is tested first here, so Ctrl+Shift+Insert copies.
        if (control) return command(VirtualKeyCommand::Kind::Copy);
        if (shift) return command(VirtualKeyCommand::Kind::Paste);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<VirtualKeyCommand> commandForAltKey(unsigned virtualKey)
{
    if (virtualKey == keyBackspace) return command(VirtualKeyCommand::Kind::Undo);
    return std::nullopt;
}

std::optional<VirtualKeyCommand> commandForCharacter(char16_t character)
{
    switch (character) {
    // Ctrl with a letter gives the letter's place in the alphabet: A is 1, Z is 26, or 0x1A.
    case 0x01: return command(VirtualKeyCommand::Kind::SelectAll); // Ctrl+A
    case 0x03: return command(VirtualKeyCommand::Kind::Copy);      // Ctrl+C
    case 0x08: return command(VirtualKeyCommand::Kind::Backspace);
    case 0x16: return command(VirtualKeyCommand::Kind::Paste);     // Ctrl+V
    case 0x18: return command(VirtualKeyCommand::Kind::Cut);       // Ctrl+X
    case 0x1A: return command(VirtualKeyCommand::Kind::Undo);      // Ctrl+Z
    default:
        // Ctrl+Backspace gives DEL, which the box does not type either.
        if (character < 0x20 || character == 0x7F) return std::nullopt;
        // The command does not carry the character, so the caller has to insert it itself. Space,
        // 0x20, is the lowest code typed, and each half of a surrogate pair gets a Type of its
        // own.
        return command(VirtualKeyCommand::Kind::Type);
    }
}

} // namespace velirad
