// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/Unit2.h"

#include "win/control_ids.h"
#include "win/platform/dpi.h"
#include "win/platform/wide_text.h"
#include "win/platform/window_procedure.h"
#include "win/platform/work_area.h"

#include <string>

#ifndef VELIRAD_SITE_URL
#define VELIRAD_SITE_URL ""
#endif

namespace layout = velirad::layout;
namespace ids = controls;

namespace {

constexpr DWORD frameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;

// The memo's lines with the line ends an EDIT shows.
std::wstring memoText()
{
    std::wstring text = wide_text::toWide(std::string(layout::aboutMemo.text) + VELIRAD_SITE_URL);
    for (std::size_t at = 0; (at = text.find(L'\n', at)) != std::wstring::npos; at += 2) text.insert(at, 1, L'\r');
    return text;
}

} // namespace

TForm2::TForm2(HINSTANCE instance)
    : instance_(instance)
{
    window_procedure::registerFormClass<TForm2>(instance, ids::aboutWindowClass, false);
}

bool TForm2::create(HWND owner)
{
    window_ = CreateWindowExW(WS_EX_DLGMODALFRAME, ids::aboutWindowClass, wide_text::toWide(layout::aboutWindowTitle).c_str(),
                              frameStyle, layout::aboutWindow.x, layout::aboutWindow.y, layout::aboutWindow.width,
                              layout::aboutWindow.height, owner, nullptr, instance_, this);
    return window_ != nullptr;
}

void TForm2::showModal(HWND owner)
{
    // Each showing keeps the last position, unless the window would not be
    // wholly in the work area there.
    // A hidden window is told of no change of dots per inch: it takes
    // those of the monitor it shows on here, where it was last.
    RECT frame{};
    GetWindowRect(window_, &frame);
    HMONITOR monitor = MonitorFromRect(&frame, MONITOR_DEFAULTTOPRIMARY);
    if (const UINT shownAt = dpi::forMonitor(monitor); shownAt != scale_.dpi) {
        scaleTo(shownAt, GetDlgItem(window_, ids::memo1));
        frame = frameAt(frame.left, frame.top);
    }
    const POINT placed = work_area::place(work_area::of(monitor), frame);
    SetWindowPos(window_, nullptr, placed.x, placed.y, frame.right - frame.left, frame.bottom - frame.top, SWP_NOZORDER);

    EnableWindow(owner, FALSE);
    ShowWindow(window_, SW_SHOW);
    open_ = true;
    MSG message;
    while (open_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
    ShowWindow(window_, SW_HIDE);
    if (!open_) return;
    // The program was asked to end while the window was open.
    PostQuitMessage(static_cast<int>(message.wParam));
}

RECT TForm2::frameAt(int left, int top) const
{
    RECT frame{0, 0, scale_(layout::aboutWindow.width), scale_(layout::aboutWindow.height)};
    dpi::adjustWindowRect(frame, frameStyle, false, WS_EX_DLGMODALFRAME, scale_.dpi);
    return {left, top, left + frame.right - frame.left, top + frame.bottom - frame.top};
}

void TForm2::scaleTo(UINT dotsPerInch, HWND memo)
{
    scale_.dpi = dotsPerInch;
    font_.scaleTo(scale_, window_, true);
    const RECT r = scale_.rect(layout::aboutMemo.rect);
    MoveWindow(memo, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void TForm2::dpiChanged(UINT dotsPerInch, const RECT& suggested)
{
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    scaleTo(dotsPerInch, GetDlgItem(window_, ids::memo1));
    // Moving and resizing the controls repaints only what each now covers;
    // the old scale's pieces elsewhere would stay on the screen.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

LRESULT TForm2::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        HWND memo = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", memoText().c_str(),
                                    WS_CHILD | WS_VISIBLE | WS_DISABLED | ES_MULTILINE | ES_READONLY, 0, 0, 0, 0, window_,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(ids::memo1)), instance_, nullptr);
        scaleTo(dpi::forWindow(window_), memo);
        RECT frame{};
        GetWindowRect(window_, &frame);
        frame = frameAt(frame.left, frame.top);
        SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        return 0;
    }
    case WM_CLOSE:
        open_ = false;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}
