// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/platform/dpi.h"

#include "win/platform/system_library.h"

namespace dpi {
namespace {

// The dots per inch of the whole session, which every Windows has.
UINT systemDpi()
{
    HDC screen = GetDC(nullptr);
    // Without a screen context, or with an answer that is not positive, 96 stands in, so
    // systemMetric can divide by the result.
    const int found = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return found > 0 ? static_cast<UINT>(found) : 96;
}

} // namespace

const Functions& newerFunctions()
{
    // Nothing here frees the libraries, so the pointers kept in this static stay callable.
    static const Functions found{
        system_library::function<Functions::GetDpiForMonitor>(L"shcore.dll", "GetDpiForMonitor"),
        system_library::function<Functions::GetDpiForWindow>(L"user32.dll", "GetDpiForWindow"),
        system_library::function<Functions::GetSystemMetricsForDpi>(L"user32.dll", "GetSystemMetricsForDpi"),
        system_library::function<Functions::AdjustWindowRectExForDpi>(L"user32.dll", "AdjustWindowRectExForDpi"),
    };
    return found;
}

UINT forMonitor(HMONITOR monitor, const Functions& newer)
{
    // MDT_EFFECTIVE_DPI is 0.
    UINT x = 0, y = 0;
    // x counts only after S_OK; a null pointer, a failure or a zero falls through to the session's
    // value.
    if (newer.getDpiForMonitor && newer.getDpiForMonitor(monitor, 0, &x, &y) == S_OK && x > 0) return x;
    return systemDpi();
}

UINT forWindow(HWND window, const Functions& newer)
{
    // Zero covers both a null pointer and GetDpiForWindow's answer for an invalid window.
    const UINT found = newer.getDpiForWindow ? newer.getDpiForWindow(window) : 0;
    return found > 0 ? found : systemDpi();
}

int systemMetric(int index, UINT dotsPerInch, const Functions& newer)
{
    if (newer.getSystemMetricsForDpi) return newer.getSystemMetricsForDpi(index, dotsPerInch);
    // The plain metric is at the session's dots per inch, so it is scaled by the ratio: 17 pixels
    // at 96 become 26 at 144 (25.5, rounded).
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dotsPerInch), static_cast<int>(systemDpi()));
}

void adjustWindowRect(RECT& frame, DWORD style, bool menu, DWORD extendedStyle, UINT dotsPerInch, const Functions& newer)
{
    // The frame goes in as the client area and is widened in place to the whole window's
    // rectangle.
    if (newer.adjustWindowRectExForDpi) newer.adjustWindowRectExForDpi(&frame, style, menu, extendedStyle, dotsPerInch);
    else AdjustWindowRectEx(&frame, style, menu, extendedStyle); // the system's dots per inch, before Windows 10
}

} // namespace dpi
