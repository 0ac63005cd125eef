// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the program has somewhere to show its window: an X or Wayland
// display in the environment, or a platform chosen with QT_QPA_PLATFORM or
// -platform. Without one, Qt would abort while starting.
bool displayAvailable(int argc, char* argv[]);

// The one line said on the standard error when there is no display.
extern const char* const noDisplayMessage;
