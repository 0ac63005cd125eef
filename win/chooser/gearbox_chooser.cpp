// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/chooser/gearbox_chooser.h"

#include "win/chooser/chooser_accessible.h"
#include "win/chooser/chooser_classes.h"
#include "win/platform/dpi.h"
#include "win/platform/wide_text.h"
#include "win/platform/window_procedure.h"
#include "window_rules/chooser_rules.h"

#include <algorithm>
#include <cstdlib>

namespace rules = velirad::chooser;

namespace {

void registerChooserClass(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &window_procedure::windowProcedure<GearboxChooser>;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    windowClass.lpszClassName = chooser_classes::chooser;
    RegisterClassExW(&windowClass);
}

bool held(int key) { return GetKeyState(key) < 0; }

} // namespace

HWND GearboxChooser::create(HWND parent, int id, std::vector<std::wstring> items, const std::wstring& spokenName,
                            Handler onSelect)
{
    items_ = std::move(items);
    for (const auto& item : items_) longestItem_ = std::max(longestItem_, item.size());
    spokenName_ = spokenName;
    onSelect_ = std::move(onSelect);
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    registerChooserClass(instance);
    // The sunken edge of a box, as the fields have.
    CreateWindowExW(WS_EX_CLIENTEDGE, chooser_classes::chooser, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0,
                    parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
    return window_;
}

// The box, a field of id comboBoxEdit as the system's box has, and the list.
bool GearboxChooser::createParts()
{
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    box_ = CreateWindowExW(0, field_window::className, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(chooser_classes::boxId)), instance, nullptr);
    if (!box_) return false;
    field_window::setOwner(box_, this);
    field_window::setSpokenName(box_, spokenName_);
    return list_.create(GetAncestor(GetParent(window_), GA_ROOT));
}

LRESULT GearboxChooser::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return createParts() ? 0 : -1;
    case WM_NCDESTROY: list_.destroy(); break;
    case WM_SIZE: placeBox(); return 0;
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        SendMessageW(box_, WM_SETFONT, wParam, lParam);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    // The chooser's text is its box's.
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: return SendMessageW(box_, message, wParam, lParam);
    case WM_SETFOCUS: SetFocus(box_); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return window_procedure::answerPaint(window_, [this](HDC context) { paint(context); });
    case WM_ENABLE: InvalidateRect(window_, nullptr, FALSE); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A press on the arrow opens the list, the focus in the box; the
        // list then holds the mouse, so a second press closes it.
        SetFocus(box_);
        openList();
        return 0;
    case WM_MOUSEWHEEL: wheelTurned(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_COMMAND:
        // Leaving the box closes the list, picking nothing.
        if (LOWORD(wParam) == chooser_classes::boxId && HIWORD(wParam) == EN_KILLFOCUS) closeList();
        return 0;
    case WM_GETOBJECT:
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            if (const LRESULT answer = chooser_accessible::answerForChooser(*this, wParam)) return answer;
        }
        break;
    default:
        if (const auto answer = chooserMessage(message, wParam)) return *answer;
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// The combo box's messages of state, for whoever asks as of a combo box.
std::optional<LRESULT> GearboxChooser::chooserMessage(UINT message, WPARAM wParam)
{
    switch (message) {
    case CB_GETCURSEL: return selected_ < 0 ? CB_ERR : selected_;
    case CB_GETCOUNT: return static_cast<LRESULT>(items_.size());
    case CB_GETDROPPEDSTATE: return listOpen();
    case CB_SHOWDROPDOWN:
        if (wParam) openList();
        else closeList();
        return TRUE;
    default: return std::nullopt;
    }
}

RECT GearboxChooser::arrowRect() const
{
    RECT client{};
    GetClientRect(window_, &client);
    const int width = dpi::systemMetric(SM_CXVSCROLL, dpi::forWindow(window_));
    client.left = std::max(client.left, client.right - width);
    return client;
}

void GearboxChooser::placeBox()
{
    RECT client{};
    GetClientRect(window_, &client);
    const RECT arrow = arrowRect();
    MoveWindow(box_, 0, 0, arrow.left, client.bottom, TRUE);
    InvalidateRect(window_, nullptr, FALSE);
}

void GearboxChooser::paint(HDC context)
{
    RECT arrow = arrowRect();
    const UINT state = DFCS_SCROLLCOMBOBOX | (listOpen() ? DFCS_PUSHED : 0)
        | (IsWindowEnabled(window_) ? 0 : DFCS_INACTIVE);
    DrawFrameControl(context, &arrow, DFC_SCROLL, state);
}

void GearboxChooser::wheelTurned(int delta)
{
    // Scrolling past the box must never swap the user's gearbox.
    if (GetFocus() != box_) return;
    const int steps = wheel_.turned(delta, WHEEL_DELTA);
    for (int left = std::abs(steps); left > 0; --left) step(steps < 0 ? -1 : 1);
}

std::optional<LRESULT> GearboxChooser::beforeField(UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    // The dialog keys leave Return and Escape to the box while its list is open.
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL | (listOpen() ? DLGC_WANTMESSAGE : 0);
    case WM_KEYDOWN: return boxKeyDown(wParam);
    case WM_SYSKEYDOWN:
        if (wParam != VK_DOWN && wParam != VK_UP) return std::nullopt;
        openOrClose();
        return 0;
    case WM_CHAR: return boxCharacter(wParam);
    default: return std::nullopt;
    }
}

// A key in the box, the list open or closed: the arrows move by one item,
// picking at once, and the other keys that move in a list move nowhere;
// Return and Escape in the open list close it, picking nothing.
std::optional<LRESULT> GearboxChooser::boxKeyDown(WPARAM key)
{
    switch (key) {
    case VK_UP:
    case VK_DOWN: {
        const int item = rules::pickInOpenList(rules::ListAction::Arrow, key == VK_UP ? -1 : 1, selected_,
                                               static_cast<int>(items_.size()));
        if (item >= 0) pick(item);
        return 0;
    }
    case VK_PRIOR:
    case VK_NEXT: return 0;
    case VK_F4:
        openOrClose();
        return 0;
    case VK_RETURN:
    case VK_ESCAPE:
        closeList();
        return 0;
    default: return std::nullopt;
    }
}

std::optional<LRESULT> GearboxChooser::boxCharacter(WPARAM character)
{
    if (character == VK_BACK) {
        selected_ = rules::selectedAfterBackspace;
        return std::nullopt;
    }
    // No item holds a line break: Return completes nothing and types nothing.
    if (character == VK_RETURN) return 0;
    if (character >= 0x20 && !held(VK_CONTROL) && completeTyped(static_cast<char16_t>(character))) return 0;
    return std::nullopt;
}

// Only the text in front of the search is read, and only when an item is
// as long: a longer search text begins no item, so a key in a long text
// costs what it costs in a field.
bool GearboxChooser::completeTyped(char16_t typed)
{
    DWORD start = 0, end = 0;
    SendMessageW(box_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool hasSelection = start != end;
    const auto searched = hasSelection ? static_cast<std::size_t>(start)
                                       : static_cast<std::size_t>(SendMessageW(box_, WM_GETTEXTLENGTH, 0, 0));
    if (searched + 1 > longestItem_) return false;
    std::wstring front(searched + 1, L'\0');
    front.resize(static_cast<std::size_t>(
        SendMessageW(box_, WM_GETTEXT, front.size(), reinterpret_cast<LPARAM>(front.data()))));
    std::vector<std::u16string> names;
    for (const auto& item : items_) names.push_back(wide_text::toU16(item));
    const std::vector<std::u16string_view> views(names.begin(), names.end());
    const char16_t typedText[] = {typed, 0};
    const auto completion = rules::complete(wide_text::toU16(front), hasSelection, start, typedText, views);
    if (!completion) return false;
    const bool changed = completion->item != selected_;
    selected_ = completion->item;
    list_.mark(selected_);
    SetWindowTextW(box_, wide_text::fromU16(completion->text).c_str());
    SendMessageW(box_, EM_SETSEL, completion->selectionStart,
                 static_cast<LPARAM>(completion->selectionStart + completion->selectionLength));
    if (changed && onSelect_) onSelect_(selected_);
    return true;
}

void GearboxChooser::openOrClose()
{
    if (listOpen()) closeList();
    else openList();
}

// The list opens marking the selected item, or none; the box keeps its text.
void GearboxChooser::openList()
{
    if (listOpen() || !IsWindowEnabled(window_)) return;
    RECT frame{};
    GetWindowRect(window_, &frame);
    list_.show(frame, itemHeight_, font_, selected_);
    InvalidateRect(window_, nullptr, FALSE);
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

// However the list closes, it picks nothing here, and the box keeps what
// it showed.
void GearboxChooser::closeList()
{
    if (!listOpen()) return;
    list_.hide();
    InvalidateRect(window_, nullptr, FALSE);
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

// A click on an item: another item than the selected one is picked; the
// selected one puts its name back in the box.
void GearboxChooser::releasedOnItem(int clicked)
{
    closeList();
    const int item = rules::pickInOpenList(rules::ListAction::ClickOnItem, clicked, selected_,
                                           static_cast<int>(items_.size()));
    if (item >= 0) pick(item);
    else if (clicked >= 0 && clicked < static_cast<int>(items_.size())) showItem(clicked);
}

void GearboxChooser::pressedOutside(POINT) { closeList(); }

void GearboxChooser::mouseTaken() { closeList(); }

void GearboxChooser::step(int delta)
{
    const int item = rules::stepTarget(selected_, delta, static_cast<int>(items_.size()));
    if (item >= 0) pick(item);
}

void GearboxChooser::pick(int item)
{
    selected_ = item;
    list_.mark(item);
    showItem(item);
    if (onSelect_) onSelect_(item);
}

void GearboxChooser::showItem(int item)
{
    const std::wstring& name = items_[static_cast<std::size_t>(item)];
    if (wide_text::windowText(box_) != name) SetWindowTextW(box_, name.c_str());
    SendMessageW(box_, EM_SETSEL, 0, -1);
}
