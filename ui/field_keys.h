// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Field;
class QKeyEvent;

// The keys of a desktop line edit, applied to a field: moves and selection
// by character, word and line, deletion, undo and redo, the clipboard and
// typing. The event is accepted if the key was one of them, else ignored.
void applyEditingKey(Field& field, QKeyEvent* event);

// Takes for the field, before the window's shortcuts can, the keys it acts on.
void claimEditingShortcut(const Field& field, QKeyEvent* event);
