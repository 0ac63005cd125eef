// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The least Windows program with the main window's controls: the same
// window class, menu bar, sixteen fields (the program's own field class),
// captions, button and drop-down box with the same ids, and the About
// window's, hidden, the same manifest and themed controls; nothing behind
// them. The driver's start-up
// benchmark measures Velirad against it.
#include "win/control_ids.h"
#include "win/field/field_window.h"
#include "win/platform/layout_scale.h"
#include "window_rules/window_layout.h"

#include <windows.h>
#include <commctrl.h>

namespace ids = controls;

namespace {

// Serves both window classes. The default handling of WM_CLOSE destroys the window, and the
// WM_DESTROY that follows posts the quit message that ends the loop in wWinMain.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    // A system colour used as a class background is given as its index plus one, so that index 0
    // is not mistaken for no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ids::mainWindowClass;
    RegisterClassExW(&windowClass);
    // Only the name changes for the second class, so the About window shares the procedure and the
    // background.
    windowClass.lpszClassName = ids::aboutWindowClass;
    RegisterClassExW(&windowClass);
    // The field class has to be registered before the loop below creates the first field.
    field_window::registerClass(instance);
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_STRING, ids::aboutItem, L"О программе");
    const auto& frame = velirad::layout::mainWindow;
    // Created without WS_VISIBLE: the controls are added while the window is hidden, and
    // ShowWindow brings them up together.
    HWND window = CreateWindowExW(0, ids::mainWindowClass, L"Велирад 1.1", WS_OVERLAPPEDWINDOW, frame.x, frame.y,
                                  frame.width, frame.height, nullptr, bar, instance, nullptr);
    // The layout's font, as Velirad's controls have it.
    const HFONT font = layout_scale::Scale{}.createFont();
    // Ids follow the order of the layout's table, each kind with a count of its own: the third
    // field gets firstField + 2, however many captions stand between.
    int field = 0, caption = 0;
    for (const auto& control : velirad::layout::mainWindowControls) {
        const auto& r = control.rect;
        const auto kind = control.kind;
        const wchar_t* className = kind == velirad::layout::Kind::Field ? field_window::className
            : kind == velirad::layout::Kind::Button                   ? L"BUTTON"
            : kind == velirad::layout::Kind::Chooser                  ? L"COMBOBOX"
                                                                       : L"STATIC";
        const int id = kind == velirad::layout::Kind::Field ? ids::firstField + field++
            : kind == velirad::layout::Kind::Button         ? ids::button1
            : kind == velirad::layout::Kind::Chooser        ? ids::comboBox1
                                                             : ids::firstCaption + caption++;
        const DWORD style = kind == velirad::layout::Kind::Chooser ? CBS_DROPDOWN | WS_VSCROLL : 0;
        // A drop-down box's height includes its opened list, so it gets eight times its row: 20
        // becomes 160. For a child window the menu argument carries the control's id.
        HWND child = CreateWindowExW(0, className, L"1", WS_CHILD | WS_VISIBLE | style, r.x, r.y, r.width,
                                     kind == velirad::layout::Kind::Chooser ? 8 * r.height : r.height, window,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        // The controls share one font and do not own it, so it has to last as long as they do.
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    // Never shown, but created in full. The main window owns it, so it is destroyed along with
    // that window.
    HWND about = CreateWindowExW(WS_EX_DLGMODALFRAME, ids::aboutWindowClass, L"О программе",
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 0, 0, 100, 100, window, nullptr,
                                 instance, nullptr);
    const auto& memo = velirad::layout::aboutMemo.rect;
    // WS_VISIBLE does not bring the box to the screen while its parent is hidden.
    HWND memoBox = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"1", WS_CHILD | WS_VISIBLE | WS_DISABLED | ES_MULTILINE,
                                   memo.x, memo.y, memo.width, memo.height, about, nullptr, instance, nullptr);
    SendMessageW(memoBox, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ShowWindow(window, show);
    MSG message;
    // GetMessageW gives 0 for the quit message and -1 on an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
