// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/platform/dpi.h"

namespace dpi {
namespace {

// A function of a system library, or null where this Windows has none.
template <typename Function>
Function systemFunction(const wchar_t* library, const char* name)
{
    HMODULE module = GetModuleHandleW(library);
    if (!module) module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) return nullptr;
    // Through the one function type that matches every other.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The dots per inch of the whole session, which every Windows has.
UINT systemDpi()
{
    HDC screen = GetDC(nullptr);
    const int found = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return found > 0 ? static_cast<UINT>(found) : 96;
}

} // namespace

UINT forMonitor(HMONITOR monitor)
{
    // Windows 8.1 and later; MDT_EFFECTIVE_DPI is 0.
    using GetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto get = systemFunction<GetDpiForMonitor>(L"shcore.dll", "GetDpiForMonitor");
    UINT x = 0, y = 0;
    if (get && get(monitor, 0, &x, &y) == S_OK && x > 0) return x;
    return systemDpi();
}

UINT forWindow(HWND window)
{
    using GetDpiForWindow = UINT(WINAPI*)(HWND);
    static const auto get = systemFunction<GetDpiForWindow>(L"user32.dll", "GetDpiForWindow");
    const UINT found = get ? get(window) : 0;
    return found > 0 ? found : systemDpi();
}

int systemMetric(int index, UINT dotsPerInch)
{
    using GetSystemMetricsForDpi = int(WINAPI*)(int, UINT);
    static const auto get = systemFunction<GetSystemMetricsForDpi>(L"user32.dll", "GetSystemMetricsForDpi");
    if (get) return get(index, dotsPerInch);
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dotsPerInch), static_cast<int>(systemDpi()));
}

void adjustWindowRect(RECT& frame, DWORD style, bool menu, DWORD extendedStyle, UINT dotsPerInch)
{
    using AdjustWindowRectExForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjust = systemFunction<AdjustWindowRectExForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (adjust) adjust(&frame, style, menu, extendedStyle, dotsPerInch);
    else AdjustWindowRectEx(&frame, style, menu, extendedStyle); // the system's dots per inch, before Windows 10
}

} // namespace dpi
