// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Field;
class QMenu;

// A field's context menu, as a line edit's: undo, redo, cut, copy, paste,
// delete and select all, each enabled when it can act, in Qt's own words
// in the user's language. The menu belongs to the field.
QMenu* createFieldMenu(Field& field);
