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

} // namespace velirad
