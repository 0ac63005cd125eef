// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/gearbox_chooser.h"

#include "calc/handlers/gearbox_presets.h"
#include "win/control_ids.h"
#include "win/platform/wide_text.h"
#include "win/platform/window_procedure.h"
#include "window_rules/chooser_rules.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr const wchar_t* chooserProperty = L"VeliradChooser";
// Posted to the box when its list opens, to mark the list's item once the
// control has done its own marking.
constexpr UINT markSelectedMessage = WM_APP + 1;
// Posted when the list has closed: marks the selected item, nothing else.
constexpr UINT markSelectedOnlyMessage = WM_APP + 2;

} // namespace

void GearboxChooser::attach(HWND combo, Handler onSelect)
{
    combo_ = combo;
    onSelect_ = std::move(onSelect);
    for (const auto& preset : velirad::gearboxPresets) {
        const std::wstring name = wide_text::toWide(preset.name);
        items_.push_back(wide_text::toU16(name));
        SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    edit_ = GetDlgItem(combo_, controls::comboBoxEdit);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(combo_, &info)) list_ = info.hwndList;
    SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
    // The box, its edit and its list are windows of the system's classes,
    // subclassed: their extra bytes belong to their class's procedure, and
    // GWLP_USERDATA is the one slot any code that uses a control may take,
    // so the chooser is kept in a named property, the subclass's own.
    const auto subclass = [this](HWND window) {
        SetPropW(window, chooserProperty, this);
        return reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&GearboxChooser::boxProc)));
    };
    comboDefault_ = subclass(combo_);
    editDefault_ = subclass(edit_);
    if (list_) listDefault_ = subclass(list_);
}

LRESULT CALLBACK GearboxChooser::boxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* chooser = static_cast<GearboxChooser*>(GetPropW(window, chooserProperty));
    return window_procedure::answerMessage([&] { return chooser->handle(window, message, wParam, lParam); },
                                           [&] { return CallWindowProcW(chooser->standardProcedure(window), window, message, wParam, lParam); });
}

WNDPROC GearboxChooser::standardProcedure(HWND window) const
{
    return window == edit_ ? editDefault_ : window == list_ ? listDefault_ : comboDefault_;
}

LRESULT GearboxChooser::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC standard = standardProcedure(window);
    if (window == list_) {
        if (message == WM_LBUTTONUP) {
            const auto hit = static_cast<DWORD>(SendMessageW(list_, LB_ITEMFROMPOINT, 0, lParam));
            clickedItem_ = HIWORD(hit) ? -1 : static_cast<int>(LOWORD(hit));
            const LRESULT result = CallWindowProcW(standard, window, message, wParam, lParam);
            clickedItem_ = -1;
            return result;
        }
        if (message == WM_NCDESTROY) RemovePropW(window, chooserProperty);
        return CallWindowProcW(standard, window, message, wParam, lParam);
    }
    switch (message) {
    case WM_SETTEXT:
        // While the list is open the control writes the name of the item
        // it marks into the box (under Wine, of the item under the pointer
        // as it moves), which would then stay or be picked. The box shows
        // only what the user typed or picked.
        if (window == edit_ && !writingBox_ && SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0)) return TRUE;
        break;
    case WM_KEYDOWN:
        if (window != edit_ || (GetKeyState(VK_MENU) & 0x8000)) break;
        return boxKeyDown(window, wParam, lParam);
    case WM_CHAR:
        if (window != edit_) break;
        if (wParam == VK_BACK) {
            selected_ = velirad::chooser::selectedAfterBackspace;
            break;
        }
        // No item holds a line break: Return completes nothing and types
        // nothing; in the open list it closes it (WM_KEYDOWN).
        if (wParam == VK_RETURN) return 0;
        if (wParam >= 0x20 && !(GetKeyState(VK_CONTROL) & 0x8000) && completeTyped(static_cast<wchar_t>(wParam)))
            return 0;
        break;
    case WM_MOUSEWHEEL: {
        // Scrolling past the box must never swap the user's gearbox.
        if (GetFocus() != edit_) return 0;
        const int steps = wheel_.turned(GET_WHEEL_DELTA_WPARAM(wParam), WHEEL_DELTA);
        for (int left = std::abs(steps); left > 0; --left) step(steps < 0 ? -1 : 1);
        return 0;
    }
    case markSelectedOnlyMessage:
        markSelectedInList();
        return 0;
    case markSelectedMessage: {
        markSelectedInList();
        if (wide_text::windowText(edit_) != textAtOpening_) {
            setBoxText(textAtOpening_);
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

// A key in the box, the list open or closed: the arrows move by one item,
// picking at once, and the other keys that move in a list move nowhere.
// Return in the open list closes it without a pick, whatever it marks.
LRESULT GearboxChooser::boxKeyDown(HWND window, WPARAM key, LPARAM lParam)
{
    const bool dropped = SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0) != 0;
    switch (key) {
    case VK_UP:
    case VK_DOWN: {
        const int item = velirad::chooser::pickInOpenList(velirad::chooser::ListAction::Arrow, key == VK_UP ? -1 : 1,
                                                          selected_, static_cast<int>(items_.size()));
        if (item >= 0) pick(item);
        return 0;
    }
    case VK_PRIOR:
    case VK_NEXT:
        return 0;
    case VK_RETURN:
        if (dropped) closeListKeepingTheBox();
        return 0;
    default:
        return CallWindowProcW(editDefault_, window, WM_KEYDOWN, key, lParam);
    }
}

// The control puts the name of the item its list marks into the box as the
// list closes (under Wine, the item under the pointer, though the pointer
// never went into the list): the box shows again what it showed, and the
// list marks the selected item.
void GearboxChooser::closeListKeepingTheBox()
{
    const std::wstring text = wide_text::windowText(edit_);
    DWORD start = 0, end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SendMessageW(combo_, CB_SHOWDROPDOWN, FALSE, 0);
    markSelectedInList();
    if (wide_text::windowText(edit_) != text) {
        setBoxText(text);
        SendMessageW(edit_, EM_SETSEL, start, static_cast<LPARAM>(end));
    }
}

// The list's own selection: the combo box's would rewrite the box.
void GearboxChooser::markSelectedInList()
{
    if (list_) SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(selected_), 0);
}

void GearboxChooser::setBoxText(const std::wstring& text)
{
    writingBox_ = true;
    SetWindowTextW(edit_, text.c_str());
    writingBox_ = false;
}

bool GearboxChooser::completeTyped(wchar_t typed)
{
    DWORD start = 0, end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::u16string text = wide_text::toU16(wide_text::windowText(edit_));
    const std::vector<std::u16string_view> items(items_.begin(), items_.end());
    const char16_t typedText[] = {static_cast<char16_t>(typed), 0};
    const auto completion = velirad::chooser::complete(text, start != end, start, typedText, items);
    if (!completion) return false;
    const bool changed = completion->item != selected_;
    selected_ = completion->item;
    SendMessageW(combo_, CB_SETCURSEL, static_cast<WPARAM>(completion->item), 0);
    setBoxText(wide_text::fromU16(completion->text));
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
    const int clicked = clickedItem_;
    const int item = velirad::chooser::pickInOpenList(velirad::chooser::ListAction::ClickOnItem, clicked, selected_,
                                                      static_cast<int>(items_.size()));
    if (item >= 0) {
        pick(item);
    } else if (clicked >= 0 && clicked < static_cast<int>(items_.size())) {
        showItem(clicked); // the item clicked, though not another one
    } else {
        // Closed without a click on an item: the list marks the selected
        // item or none again, and the box keeps what it showed.
        markSelectedInList();
    }
}

void GearboxChooser::listOpened()
{
    textAtOpening_ = wide_text::windowText(edit_);
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionAtOpening_[0]),
                 reinterpret_cast<LPARAM>(&selectionAtOpening_[1]));
    PostMessageW(combo_, markSelectedMessage, 0, 0);
}

void GearboxChooser::listClosed()
{
    markSelectedInList();
    // And once more after the control has done with the closing.
    PostMessageW(combo_, markSelectedOnlyMessage, 0, 0);
}

void GearboxChooser::pick(int item)
{
    selected_ = item;
    SendMessageW(combo_, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    showItem(item);
    if (onSelect_) onSelect_(item);
}

void GearboxChooser::showItem(int item)
{
    const std::wstring name = wide_text::fromU16(items_[static_cast<std::size_t>(item)]);
    if (wide_text::windowText(edit_) != name) setBoxText(name);
    SendMessageW(edit_, EM_SETSEL, 0, -1);
}
