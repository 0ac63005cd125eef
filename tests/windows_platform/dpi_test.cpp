// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/platform/dpi.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Aware of the session's dots per inch, as the program's manifest makes it:
// to a process that is not, Wine 10 (as Windows) says 96 whatever they are.
[[maybe_unused]] const bool awareOfTheDotsPerInch = SetProcessDPIAware() != FALSE;

// Windows 7 lacks every newer function: each answer then comes from what
// Windows 7 has, the session's dots per inch and the unscaled functions.
const dpi::Functions windows7{};

UINT sessionDpi()
{
    HDC screen = GetDC(nullptr);
    const int found = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(found);
}

HMONITOR primaryMonitor() { return MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY); }

// The tests run once more in a session at 144 dots per inch, where an
// answer of 96 of the program's own, not the session's, would show.
TEST(DpiOnWindows7, RunInTheSessionAsked)
{
    const char* asked = std::getenv("VELIRAD_SESSION_DPI");
    if (!asked) GTEST_SKIP() << "run in the session as it is";
    EXPECT_EQ(sessionDpi(), static_cast<UINT>(std::atoi(asked)));
}

TEST(DpiOnWindows7, MonitorsAndWindowsHaveTheSessionsDotsPerInch)
{
    EXPECT_EQ(dpi::forMonitor(primaryMonitor(), windows7), sessionDpi());
    EXPECT_EQ(dpi::forWindow(GetDesktopWindow(), windows7), sessionDpi());
}

TEST(DpiOnWindows7, MetricsAreScaledFromTheSessionsDotsPerInch)
{
    for (const UINT dotsPerInch : {96u, 120u, 144u, 192u}) {
        EXPECT_EQ(dpi::systemMetric(SM_CYMENU, dotsPerInch, windows7),
                  MulDiv(GetSystemMetrics(SM_CYMENU), static_cast<int>(dotsPerInch), static_cast<int>(sessionDpi())))
            << dotsPerInch;
    }
}

TEST(DpiOnWindows7, AFrameIsTheUnscaledOne)
{
    const DWORD style = WS_OVERLAPPEDWINDOW;
    RECT expected{0, 0, 378, 361};
    AdjustWindowRectEx(&expected, style, TRUE, 0);
    RECT frame{0, 0, 378, 361};
    dpi::adjustWindowRect(frame, style, true, 0, 144, windows7);
    EXPECT_EQ(frame.left, expected.left);
    EXPECT_EQ(frame.top, expected.top);
    EXPECT_EQ(frame.right, expected.right);
    EXPECT_EQ(frame.bottom, expected.bottom);
}

// Stand-ins for the newer functions, each with an answer of its own.
HRESULT WINAPI monitorAt168(HMONITOR, int, UINT* x, UINT* y)
{
    *x = *y = 168;
    return S_OK;
}
UINT WINAPI windowAt144(HWND) { return 144; }
int WINAPI metricOfAnEighth(int, UINT dotsPerInch) { return static_cast<int>(dotsPerInch) / 8; }
BOOL WINAPI frameTallerByTheDpi(RECT* frame, DWORD, BOOL, DWORD, UINT dotsPerInch)
{
    frame->bottom += static_cast<LONG>(dotsPerInch);
    return TRUE;
}

// Where a newer function is there, it is the one asked; Wine has each.
TEST(DpiOnWindows10, AsksTheNewerFunctions)
{
    const dpi::Functions newer{&monitorAt168, &windowAt144, &metricOfAnEighth, &frameTallerByTheDpi};
    EXPECT_EQ(dpi::forMonitor(primaryMonitor(), newer), 168u);
    EXPECT_EQ(dpi::forWindow(GetDesktopWindow(), newer), 144u);
    EXPECT_EQ(dpi::systemMetric(SM_CYMENU, 120, newer), 15);
    RECT frame{0, 0, 10, 10};
    dpi::adjustWindowRect(frame, WS_OVERLAPPEDWINDOW, true, 0, 120, newer);
    EXPECT_EQ(frame.bottom, 130);
    EXPECT_NE(dpi::newerFunctions().getDpiForWindow, nullptr);
}

} // namespace
