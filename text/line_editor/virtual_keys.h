// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/line_editor/line_editor.h"

#include <optional>

namespace velirad {

// What a key does in the Windows field, decoded without a window, as in
// the platform's single-line edit box.
struct VirtualKeyCommand {
    enum class Kind { Move, Backspace, Delete, DeleteWordBackward, DeleteWordForward, SelectAll, Copy, Cut, Paste, Undo,
                      Type };
    Kind kind = Kind::Type;
    LineEditor::Motion motion = LineEditor::Motion::Left; // for Move
    bool extend = false;                                   // for Move: Shift held
};

// A key pressed (WM_KEYDOWN's virtual-key code) with Control or Shift held.
std::optional<VirtualKeyCommand> commandForKey(unsigned virtualKey, bool control, bool shift);
// A key pressed with Alt held (WM_SYSKEYDOWN): Alt+Backspace undoes, as in
// the platform's edit boxes since its first versions.
std::optional<VirtualKeyCommand> commandForAltKey(unsigned virtualKey);
// A character from the keyboard (WM_CHAR): the control characters that
// Ctrl+letter gives, Backspace, or a character to type. Line breaks, Tab,
// Escape and the other control characters do nothing.
std::optional<VirtualKeyCommand> commandForCharacter(char16_t character);

// The character a key-down brings after it (WM_CHAR, from TranslateMessage)
// is not typed when the key-down carried out a command, whatever its code:
// Ctrl+Backspace brings DEL on Windows but Backspace under Wine, which would
// delete once more. Any other key-down in between lets the next character
// through.
class CharacterAfterCommand {
public:
    void keyDown(bool carriedOutCommand) { dropNext_ = carriedOutCommand; }
    // Whether the character that came now is to be dropped.
    bool drops()
    {
        const bool drop = dropNext_;
        dropNext_ = false;
        return drop;
    }

private:
    bool dropNext_ = false;
};

} // namespace velirad
