// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/windows_driver/program_window.h"

#include <string>

// How the main window's controls differ from the layout scaled to these
// dots per inch: each control's place and width, the chooser's too, and
// every caption and the button wide and high enough for their text in the
// layout's font at that scale. Nothing if they agree.
std::string mainWindowLayoutDifference(const ProgramWindow& program, int dotsPerInch);

// The window taken through 96, 144, 120 and 96 dots per inch by
// WM_DPICHANGED, as Windows sends it when the window moves to a monitor of
// another scale or the scale changes: at each step the frame must be the
// one suggested and the layout the scaled one; then the same for the About
// window. Nothing if every step agreed.
std::string dpiChangeDifference(const ProgramWindow& program);
