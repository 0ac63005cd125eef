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

// The newer functions, each null where this Windows lacks it.
struct Functions {
    using GetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*); // Windows 8.1
    using GetDpiForWindow = UINT(WINAPI*)(HWND);                             // Windows 10 1607
    using GetSystemMetricsForDpi = int(WINAPI*)(int, UINT);                  // Windows 10 1607
    using AdjustWindowRectExForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT); // Windows 10 1607
    GetDpiForMonitor getDpiForMonitor = nullptr;
    GetDpiForWindow getDpiForWindow = nullptr;
    GetSystemMetricsForDpi getSystemMetricsForDpi = nullptr;
    AdjustWindowRectExForDpi adjustWindowRectExForDpi = nullptr;
};
// Those of the Windows the program runs on, looked up once.
const Functions& newerFunctions();

UINT forMonitor(HMONITOR monitor, const Functions& newer = newerFunctions());
UINT forWindow(HWND window, const Functions& newer = newerFunctions());
int systemMetric(int index, UINT dotsPerInch, const Functions& newer = newerFunctions());
void adjustWindowRect(RECT& frame, DWORD style, bool menu, DWORD extendedStyle, UINT dotsPerInch,
                      const Functions& newer = newerFunctions());

} // namespace dpi
