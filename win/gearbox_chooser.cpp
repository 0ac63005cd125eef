// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/gearbox_chooser.h"

#include "calc/handlers/gearbox_presets.h"
#include "win/control_ids.h"
#include "win/wide_text.h"
#include "window_rules/chooser_rules.h"

#include <string_view>

namespace {

constexpr const wchar_t* chooserProperty = L"VeliradChooser";
// Posted to the box when its list opens, to mark the list's item once the
// control has done its own marking.
constexpr UINT markSelectedMessage = WM_APP + 1;

} // namespace

void GearboxChooser::attach(HWND combo, Handler onSelect)
{
    combo_ = combo;
    onSelect_ = std::move(onSelect);
    for (const auto& preset : velirad::gearboxPresets) {
        const std::wstring name = toWide(preset.name);
        items_.push_back(toU16(name));
        SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    edit_ = GetDlgItem(combo_, velirad::controls::comboBoxEdit);
    SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
    for (HWND window : {combo_, edit_}) SetPropW(window, chooserProperty, this);
    comboDefault_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(combo_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&GearboxChooser::boxProc)));
    editDefault_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&GearboxChooser::boxProc)));
}

LRESULT CALLBACK GearboxChooser::boxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* chooser = static_cast<GearboxChooser*>(GetPropW(window, chooserProperty));
    return chooser->handle(window, message, wParam, lParam);
}

LRESULT GearboxChooser::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC standard = window == edit_ ? editDefault_ : comboDefault_;
    // Asked only for the keys it decides: the box gets many messages.
    const auto dropped = [this] { return SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0) != 0; };
    switch (message) {
    case WM_KEYDOWN:
        if (window != edit_ || dropped() || (GetKeyState(VK_MENU) & 0x8000)) break;
        if (wParam == VK_UP || wParam == VK_DOWN) {
            step(wParam == VK_UP ? -1 : 1);
            return 0;
        }
        // The closed box moves by one item only, with the arrows.
        if (wParam == VK_PRIOR || wParam == VK_NEXT) return 0;
        break;
    case WM_CHAR:
        if (window != edit_) break;
        if (wParam == VK_BACK) {
            selected_ = velirad::chooser::selectedAfterBackspace;
            break;
        }
        // No item holds a line break: Return completes nothing and types nothing.
        if (wParam == VK_RETURN) return dropped() ? CallWindowProcW(standard, window, message, wParam, lParam) : 0;
        if (wParam >= 0x20 && !(GetKeyState(VK_CONTROL) & 0x8000) && completeTyped(static_cast<wchar_t>(wParam)))
            return 0;
        break;
    case WM_MOUSEWHEEL: {
        // Scrolling past the box must never swap the user's gearbox.
        if (GetFocus() != edit_) return 0;
        wheelRemainder_ += GET_WHEEL_DELTA_WPARAM(wParam);
        for (; wheelRemainder_ >= WHEEL_DELTA; wheelRemainder_ -= WHEEL_DELTA) step(-1);
        for (; wheelRemainder_ <= -WHEEL_DELTA; wheelRemainder_ += WHEEL_DELTA) step(1);
        return 0;
    }
    case markSelectedMessage: {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        // The list's own selection: the combo box's would rewrite its box.
        if (GetComboBoxInfo(combo_, &info) && info.hwndList)
            SendMessageW(info.hwndList, LB_SETCURSEL, static_cast<WPARAM>(selected_), 0);
        if (windowText(edit_) != textAtOpening_) {
            SetWindowTextW(edit_, textAtOpening_.c_str());
            SendMessageW(edit_, EM_SETSEL, selectionAtOpening_[0], static_cast<LPARAM>(selectionAtOpening_[1]));
        }
        return 0;
    }
    case WM_NCDESTROY:
        RemovePropW(window, chooserProperty);
        break;
    default:
        break;
    }
    return CallWindowProcW(standard, window, message, wParam, lParam);
}

bool GearboxChooser::completeTyped(wchar_t typed)
{
    DWORD start = 0, end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::u16string text = toU16(windowText(edit_));
    const std::vector<std::u16string_view> items(items_.begin(), items_.end());
    const char16_t typedText[] = {static_cast<char16_t>(typed), 0};
    const auto completion = velirad::chooser::complete(text, start != end, start, typedText, items);
    if (!completion) return false;
    const bool changed = completion->item != selected_;
    selected_ = completion->item;
    SendMessageW(combo_, CB_SETCURSEL, static_cast<WPARAM>(completion->item), 0);
    SetWindowTextW(edit_, fromU16(completion->text).c_str());
    SendMessageW(edit_, EM_SETSEL, completion->selectionStart,
                 static_cast<LPARAM>(completion->selectionStart + completion->selectionLength));
    if (changed && onSelect_) onSelect_(selected_);
    return true;
}

void GearboxChooser::step(int delta)
{
    const int item = velirad::chooser::stepTarget(selected_, delta, static_cast<int>(items_.size()));
    if (item >= 0) pick(item);
}

void GearboxChooser::listPicked()
{
    const auto item = static_cast<int>(SendMessageW(combo_, CB_GETCURSEL, 0, 0));
    if (item >= 0) pick(item);
}

void GearboxChooser::listOpened()
{
    textAtOpening_ = windowText(edit_);
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionAtOpening_[0]),
                 reinterpret_cast<LPARAM>(&selectionAtOpening_[1]));
    PostMessageW(combo_, markSelectedMessage, 0, 0);
}

void GearboxChooser::pick(int item)
{
    selected_ = item;
    SendMessageW(combo_, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    SetWindowTextW(edit_, fromU16(items_[static_cast<std::size_t>(item)]).c_str());
    SendMessageW(edit_, EM_SETSEL, 0, -1);
    if (onSelect_) onSelect_(item);
}
