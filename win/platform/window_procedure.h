// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <utility>

namespace window_procedure {

// What a window procedure does with an exception from a message's handler:
// it stops there, as nothing may unwind through the system's frames between
// the message loop and a window procedure, and the message gets the
// system's own handling. The program's arithmetic faults never come this
// far: the event dispatch reports them. What does is noted for a debugger.
inline void noteFailedMessage() noexcept
{
    OutputDebugStringW(L"Velirad: a message's handler failed; the message was given the system's handling\n");
}

// Answers a message with handler(), or, if it throws, with fallback().
template <typename Handler, typename Fallback>
LRESULT answerMessage(Handler&& handler, Fallback&& fallback) noexcept
{
    try {
        return std::forward<Handler>(handler)();
    } catch (...) {
        noteFailedMessage();
    }
    try {
        return std::forward<Fallback>(fallback)();
    } catch (...) {
        return 0;
    }
}

// The window procedure of a class whose windows are C++ objects of type
// Window. The object, handed over in CreateWindowEx's last argument, is
// kept with the window in GWLP_USERDATA (the class is the program's own and
// the object exists before its window, as for the forms and the gearbox
// chooser; a field, made without an object, keeps its own in its class's
// extra bytes, and says why) and is given every message from WM_NCCREATE
// on, its window_ set first. A change of dots per inch goes to its
// dpiChanged with the new value and the frame Windows suggests, if it has
// one (a top-level window); the rest to its handle. No exception leaves it.
template <typename Window>
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        if (message == WM_NCCREATE) {
            auto* object = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            object->window_ = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        }
        auto* object = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!object) return DefWindowProcW(window, message, wParam, lParam);
        // Only top-level windows hear of a change of dots per inch.
        if constexpr (requires(Window& top) { top.dpiChanged(UINT{}, RECT{}); }) {
            if (message == WM_DPICHANGED) {
                object->dpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
                return 0;
            }
        }
        return object->handle(message, wParam, lParam);
    } catch (...) {
        noteFailedMessage();
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Registers the class of a form, a top-level window of the program's whose
// windows are objects of Form: the arrow cursor, the colour of a dialog's
// face, and the program's icon (resource 1) if it is given one.
template <typename Form>
void registerFormClass(HINSTANCE instance, const wchar_t* className, bool withIcon)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &windowProcedure<Form>;
    windowClass.hInstance = instance;
    if (withIcon) {
        windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
        windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                            GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    }
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

// Answers WM_PAINT: paint(context) draws what the system asks to have
// drawn, between BeginPaint and EndPaint.
template <typename Paint>
LRESULT answerPaint(HWND window, Paint&& paint)
{
    PAINTSTRUCT paintStruct;
    HDC context = BeginPaint(window, &paintStruct);
    std::forward<Paint>(paint)(context);
    EndPaint(window, &paintStruct);
    return 0;
}

} // namespace window_procedure
