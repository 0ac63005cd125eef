// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class ProgramWindow;

// What a screen reader is told of the chooser through MSAA, as of the
// system's drop-down combo box: a combo box named «Выбор КПП» whose value
// is the box's text, collapsed; its box, arrow and list; its default action
// opens the list, which then is expanded and shows the four gearboxes, the
// selected one selected; the action again closes it. Nothing if all holds.
std::string chooserAccessibleDifference(const ProgramWindow& program);
