// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/Unit1.h"

#include "calc/events/event_dispatch.h"
#include "calc/handlers/gearbox_presets.h"
#include "calc/handlers/speed_calculation.h"
#include "win/Unit2.h"
#include "win/control_ids.h"
#include "win/field/field_window.h"
#include "win/message_box_reporter.h"
#include "win/platform/dpi.h"
#include "win/platform/wide_text.h"
#include "win/platform/window_procedure.h"
#include "win/platform/work_area.h"

#include <vector>

namespace layout = velirad::layout;
namespace ids = controls;

namespace {

// Builds the main window, routes its messages and keeps its controls laid out at the current dots
// per inch. WM_CREATE arrives while the constructor is still inside CreateWindowExW:
// createControls() then makes the children, scales the font, places them and attaches the fields,
// and only after that does created_ let command() act. From then on field changes, the button and
// the chooser reach the calculation handlers through velirad::dispatchEvent, with reporter_ passed
// along. A change of scale repeats the font and placement steps on the same children, found again
// by their ids.
constexpr DWORD frameStyle = WS_OVERLAPPEDWINDOW;

// A name not in the table yields the first control, so the result can be used without a check but
// a misspelt name goes unnoticed.
const layout::Control& controlNamed(std::string_view name)
{
    for (const auto& control : layout::mainWindowControls)
        if (control.name == name) return control;
    return layout::mainWindowControls.front();
}

} // namespace

TForm1::TForm1(HINSTANCE instance, MessageBoxReporter& reporter, TForm2& about)
    : reporter_(reporter), about_(about)
{
    // Both classes must be registered before the window is made, since its WM_CREATE already
    // creates children of the field class.
    window_procedure::registerFormClass<TForm1>(instance, ids::mainWindowClass, true);
    field_window::registerClass(instance);

    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_STRING, ids::aboutItem, wide_text::toWide(layout::menuItem).c_str());
    // The window is made at its place and size: the client area is the
    // layout's, below the menu bar, at the dots per inch of the monitor it
    // goes on; it stays where the layout puts it unless that leaves the
    // work area.
    const POINT at{layout::mainWindow.x, layout::mainWindow.y};
    HMONITOR monitor = MonitorFromPoint(at, MONITOR_DEFAULTTOPRIMARY);
    scale_.dpi = dpi::forMonitor(monitor);
    // The layout's height includes the menu bar, so the bar is taken off here and added back by
    // the adjustment, which is told of a menu. With a height of 400 and a bar of 20, the rectangle
    // goes in as 380 high.
    RECT frame{0, 0, scale_(layout::mainWindow.width), scale_(layout::mainWindow.height) - dpi::systemMetric(SM_CYMENU, scale_.dpi)};
    dpi::adjustWindowRect(frame, frameStyle, true, 0, scale_.dpi);
    // The adjustment can move left and top below zero, so the size is the difference of the edges.
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    // Only the size is scaled; the layout's position is used as it stands.
    const POINT placed = work_area::place(work_area::of(monitor), {at.x, at.y, at.x + width, at.y + height});
    window_ = CreateWindowExW(0, ids::mainWindowClass, wide_text::toWide(layout::mainWindowTitle).c_str(), frameStyle, placed.x,
                              placed.y, width, height, nullptr, bar, instance, this);
}

void TForm1::show(int how)
{
    ShowWindow(window_, how);
    UpdateWindow(window_);
}

LRESULT TForm1::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        // A control the system did not make fails the window's creation.
        return createControls() ? 0 : -1;
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_ACTIVATE:
        // The focus goes back where it was, or to the engine speed.
        if (LOWORD(wParam) == WA_INACTIVE) {
            // The focus is still on the control at this point, and would be lost to GetFocus()
            // once another window has it.
            lastFocus_ = GetFocus();
        } else {
            HWND target = lastFocus_ && IsChild(window_, lastFocus_) ? lastFocus_ : GetDlgItem(window_, ids::fieldId("dvig"));
            SetFocus(target);
            // DefWindowProcW would put the focus on the window itself, undoing the line above.
            return 0;
        }
        break;
    case WM_CTLCOLORSTATIC:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        // A system brush belongs to Windows and must not be deleted. The transparent mode lets it
        // show behind the captions' text.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

bool TForm1::createControls()
{
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    bool allMade = true;
    const auto create = [&](const layout::Control& control, const wchar_t* className, DWORD style, const std::wstring& text,
                            int id) {
        // Made with no size or place: placeControls() gives both once the font is known.
        HWND child = CreateWindowExW(control.kind == layout::Kind::Field ? WS_EX_CLIENTEDGE : 0, className,
                                     text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        // A failure is remembered rather than returned at once, so one check after several calls
        // is enough.
        allMade = allMade && child;
        return child;
    };
    // The controls that take the focus first, in tab order, so that the
    // dialog keys move through them in it; then the captions.
    for (std::string_view name : layout::mainWindowTabOrder) {
        const layout::Control& control = controlNamed(name);
        switch (control.kind) {
        case layout::Kind::Field: {
            const std::wstring text = wide_text::toWide(velirad::fieldStartupTexts[velirad::fieldIndex(name)].text);
            HWND field = create(control, field_window::className, WS_TABSTOP, text, ids::fieldId(name));
            if (field) field_window::setSpokenName(field, wide_text::toWide(layout::spokenName(name)));
            break;
        }
        case layout::Kind::Button:
            create(control, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, wide_text::toWide(control.text), ids::button1);
            break;
        case layout::Kind::Chooser: {
            std::vector<std::wstring> items;
            // The items keep the table's order, so an item's position in the chooser is its
            // preset's position in gearboxPresets.
            for (const auto& preset : velirad::gearboxPresets) items.push_back(wide_text::toWide(preset.name));
            HWND combo = chooser_.create(window_, ids::comboBox1, std::move(items), wide_text::toWide(layout::spokenName(name)),
                                         [this](int item) { ComboBox1Select(item); });
            allMade = allMade && combo;
            if (combo) SetWindowTextW(combo, wide_text::toWide(control.text).c_str());
            break;
        }
        default:
            break;
        }
    }
    // Captions are numbered in table order, the first getting firstCaption + 0 and the second
    // firstCaption + 1. placeControls() finds them by counting the same way, so both loops must
    // walk the same table.
    int caption = 0;
    for (const auto& control : layout::mainWindowControls) {
        if (control.kind != layout::Kind::Caption) continue;
        HWND created = create(control, L"STATIC", SS_LEFT | SS_NOPREFIX, wide_text::toWide(control.text), ids::firstCaption + caption++);
        if (!allMade) return false;
        // The chooser's caption goes just before it in the window's order,
        // where screen readers look for the name of a box.
        if (control.text == layout::spokenName("ComboBox1")) {
            HWND chooser = GetDlgItem(window_, ids::comboBox1);
            // SetWindowPos puts a window behind the one it is given, so the chooser's predecessor
            // is passed. If there is none, the null handle means the top, which is still just
            // before the chooser.
            SetWindowPos(created, GetWindow(chooser, GW_HWNDPREV), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    // The font comes before the placing, which measures the captions in it.
    font_.scaleTo(scale_, window_, false);
    placeControls();
    if (!allMade) return false;
    // Attached last, when every control exists and holds its start-up text, so building the window
    // runs no speed pass.
    fields_.attach(window_, [this] { Button1Click(); });
    created_ = true;
    return true;
}

void TForm1::placeControls()
{
    // Captions take the size of their text in the window's font.
    HDC screen = GetDC(window_);
    // Text is measured in the font selected into the device context, not in the one the controls
    // were given.
    HGDIOBJ previous = SelectObject(screen, font_.handle());
    int caption = 0;
    for (const auto& control : layout::mainWindowControls) {
        RECT r = scale_.rect(control.rect);
        HWND child = nullptr;
        switch (control.kind) {
        case layout::Kind::Field:
            child = GetDlgItem(window_, ids::fieldId(control.name));
            break;
        case layout::Kind::Button:
            child = GetDlgItem(window_, ids::button1);
            break;
        case layout::Kind::Chooser:
            child = GetDlgItem(window_, ids::comboBox1);
            chooser_.setItemHeight(scale_(layout::chooserItemHeight));
            break;
        case layout::Kind::Caption: {
            child = GetDlgItem(window_, ids::firstCaption + caption++);
            const std::wstring text = wide_text::toWide(control.text);
            SIZE extent{};
            GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &extent);
            // Only the scaled left and top of the table's rectangle are kept for a caption.
            r.right = r.left + extent.cx;
            r.bottom = r.top + extent.cy;
            break;
        }
        default:
            continue;
        }
        MoveWindow(child, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    }
    // The earlier font goes back before the release, so that the window's font is not left
    // selected when it is later replaced.
    SelectObject(screen, previous);
    ReleaseDC(window_, screen);
}

// The new scale is set first, as the font and placeControls() both read it. The suggested
// rectangle is already in the new scale and is used unchanged.
void TForm1::dpiChanged(UINT dotsPerInch, const RECT& suggested)
{
    scale_.dpi = dotsPerInch;
    font_.scaleTo(scale_, window_, true);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    placeControls();
    // Moving and resizing the controls repaints only what each now covers;
    // the old scale's pieces elsewhere would stay on the screen.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TForm1::moveFocus(bool backwards)
{
    HWND current = GetFocus();
    // GetNextDlgTabItem is to start from a direct child of the window, so a focus inside the
    // chooser is raised to the chooser itself.
    if (current && GetParent(current) != window_) current = GetParent(current); // the chooser's box
    HWND next = GetNextDlgTabItem(window_, current, backwards);
    if (!next) return;
    SetFocus(next);
    // The keyboard moving into a box selects its whole text.
    HWND box = GetDlgCtrlID(next) == ids::comboBox1 ? GetDlgItem(next, ids::comboBoxEdit) : next;
    SendMessageW(box, EM_SETSEL, 0, -1);
}

bool TForm1::handleDialogKey(const MSG& message)
{
    // Keys meant for another window, such as the About dialog, are left alone.
    if (message.message != WM_KEYDOWN || !IsChild(window_, message.hwnd)) return false;
    // The high bit of GetKeyState says the key is down. Ctrl+Tab is not taken here.
    if (message.wParam == VK_TAB && !(GetKeyState(VK_CONTROL) & 0x8000)) {
        moveFocus(GetKeyState(VK_SHIFT) & 0x8000);
        return true;
    }
    if (message.wParam == VK_RETURN && message.hwnd == GetDlgItem(window_, ids::button1)) {
        // The click comes back as BN_CLICKED through command(), the same path as the mouse.
        SendMessageW(message.hwnd, BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

void TForm1::command(int id, int notification)
{
    // Controls can send notifications while they are being made; these are dropped until the
    // fields are attached.
    if (!created_) return;
    // Field ids are consecutive from firstField: with sixteen fields, firstField + 15 is the last
    // one accepted.
    if (id >= ids::firstField && id < ids::firstField + static_cast<int>(velirad::fieldStartupTexts.size())) {
        if (notification == EN_CHANGE) fields_.noteChange(id);
    } else if (id == ids::button1 && notification == BN_CLICKED) {
        Button1Click();
    } else if (id == ids::aboutItem) {
        N1Click();
    }
}

void TForm1::Button1Click()
{
    velirad::dispatchEvent(reporter_, [this] { velirad::Button1Click(fields_); });
}

void TForm1::ComboBox1Select(int item)
{
    velirad::dispatchEvent(reporter_, [this, item] { velirad::ComboBox1Select(fields_, item); });
}

void TForm1::N1Click()
{
    // showModal() disables this window and runs its own message loop, so the call returns only
    // when the dialog has closed or the program is asked to end.
    about_.showModal(window_);
}
