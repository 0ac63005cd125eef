// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// The dots per inch of a monitor or a window, and a window's frame and the
// system's metrics at some dots per inch. Windows 10 1607 has a function for
// each; Windows 7, 8 and 8.1 lack some of them, and a program that imports
// them by name does not start there at all. They are looked up at run time,
// with the system's dots per inch and the unscaled functions in their place.
namespace dpi {

UINT forMonitor(HMONITOR monitor);
UINT forWindow(HWND window);
int systemMetric(int index, UINT dotsPerInch);
void adjustWindowRect(RECT& frame, DWORD style, bool menu, DWORD extendedStyle, UINT dotsPerInch);

} // namespace dpi
