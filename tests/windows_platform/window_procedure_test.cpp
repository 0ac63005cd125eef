// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/platform/window_procedure.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr UINT failingMessage = WM_APP + 1;
constexpr UINT answeredMessage = WM_APP + 2;

// A window that is an object: it records what reached it, answers one
// message with 42 and throws on another, and on failOn.
class RecordingWindow {
public:
    HWND window_ = nullptr;
    HWND seenAtCreate = nullptr;
    int handled = 0;
    UINT failOn = 0;
    int failed = 0;
    UINT dpi = 0;
    RECT suggested{};

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam)
    {
        ++handled;
        if (message == WM_CREATE) seenAtCreate = window_;
        if (message == failingMessage || (failOn != 0 && message == failOn)) {
            ++failed;
            throw std::runtime_error("a handler's failure");
        }
        if (message == answeredMessage) return 42;
        return DefWindowProcW(window_, message, wParam, lParam);
    }
    void dpiChanged(UINT newDpi, const RECT& frame)
    {
        dpi = newDpi;
        suggested = frame;
    }
};

class WindowProcedure : public testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &window_procedure::windowProcedure<RecordingWindow>;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"VeliradRecordingWindow";
        RegisterClassExW(&windowClass);
        // A message-only window: no display is needed. Its text gives
        // WM_GETTEXTLENGTH a default answer other than 0.
        window = CreateWindowExW(0, windowClass.lpszClassName, L"abc", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 windowClass.hInstance, &object);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(window);
        UnregisterClassW(L"VeliradRecordingWindow", GetModuleHandleW(nullptr));
    }

    RecordingWindow object;
    HWND window = nullptr;
};

TEST_F(WindowProcedure, KeepsTheObjectWithItsWindowFromCreationOn)
{
    EXPECT_EQ(object.window_, window);
    EXPECT_EQ(object.seenAtCreate, window);
    EXPECT_EQ(SendMessageW(window, answeredMessage, 0, 0), 42);
}

// A handler's exception reaches neither the system nor the sender: the
// message gets the system's answer, and the window answers the next one.
TEST_F(WindowProcedure, StopsAHandlersExceptionAndGoesOn)
{
    const int before = object.handled;
    LRESULT answer = -1;
    EXPECT_NO_THROW(answer = SendMessageW(window, failingMessage, 1, 2));
    EXPECT_EQ(answer, DefWindowProcW(window, failingMessage, 1, 2));
    EXPECT_EQ(object.handled, before + 1);
    EXPECT_EQ(SendMessageW(window, answeredMessage, 0, 0), 42);
}

// The answer is the default handling's own, not a 0 of the procedure's:
// a failed WM_GETTEXTLENGTH still tells the length of the window's text.
TEST_F(WindowProcedure, AnswersAFailedMessageAsItsDefaultHandlingDoes)
{
    object.failOn = WM_GETTEXTLENGTH;
    EXPECT_EQ(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0), 3);
    EXPECT_EQ(object.failed, 1);
}

TEST_F(WindowProcedure, GivesADpiChangeItsValueAndSuggestedFrame)
{
    RECT frame{10, 20, 310, 220};
    EXPECT_EQ(SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&frame)), 0);
    EXPECT_EQ(object.dpi, 144u);
    EXPECT_EQ(object.suggested.left, 10);
    EXPECT_EQ(object.suggested.bottom, 220);
}

// A procedure without the window-object routing (the field's)
// stops its handler's exception the same way, with its own fallback.
TEST(AnswerMessage, GivesTheFallbacksAnswerWhenTheHandlerThrows)
{
    EXPECT_EQ(window_procedure::answerMessage([]() -> LRESULT { return 7; }, []() -> LRESULT { return 9; }), 7);
    EXPECT_EQ(window_procedure::answerMessage([]() -> LRESULT { throw std::bad_alloc(); }, []() -> LRESULT { return 9; }), 9);
    EXPECT_EQ(window_procedure::answerMessage([]() -> LRESULT { throw 1; }, []() -> LRESULT { throw 2; }), 0);
}

} // namespace
