// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Runs an installer or uninstaller with its pages, as a user who takes
// every default does: on each dialog window shown and enabled (its pages,
// its message boxes, the uninstaller's copy of itself), the default button,
// once it is enabled, until the process has ended and no dialog has shown
// for a while. Prints each page's title and heading, or a message box's
// text, as it comes, and the folder page's space required. If the last
// page started Velirad (not looked for in a silent run), says so and closes
// it. The process's exit code, or -1 if it could not start or did not end.
int clickThroughPages(const std::wstring& commandLine, bool silent);
