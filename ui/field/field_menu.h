// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_rules/field_menu_rules.h"

#include <functional>

class QMenu;
class QWidget;

// What a field's context menu shows enabled.
using FieldMenuState = velirad::field_menu::State;

// What its items do.
struct FieldMenuCommands {
    std::function<void()> undo, redo, cut, copy, paste, deleteSelected, selectAll;
};

// A field's context menu, as a line edit's: undo, redo, cut, copy, paste,
// delete and select all (the editing ones only for a writable text), each
// enabled when it can act, in Qt's own words in the user's language. The
// menu belongs to parent.
QMenu* createFieldMenu(QWidget* parent, const FieldMenuState& state, const FieldMenuCommands& commands);
