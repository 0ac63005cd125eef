// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/chooser/chooser_list.h"

#include "win/chooser/chooser_accessible.h"
#include "win/chooser/chooser_classes.h"
#include "win/platform/window_procedure.h"

namespace {

// In pixels, from the item's left edge to its text; the item's background still starts at the
// edge.
constexpr int textMargin = 2;

// Runs for every list made. Registering the class again fails and changes nothing, so the result
// is not looked at; if the class is really lacking, making the window fails. No background brush
// is set, since paint() covers the whole client area.
void registerListClass(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS | CS_SAVEBITS;
    windowClass.lpfnWndProc = &window_procedure::windowProcedure<ChooserList>;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    windowClass.lpszClassName = chooser_classes::list;
    RegisterClassExW(&windowClass);
}

} // namespace

// The returned handle is not kept here: `this` goes along as the creation parameter, for the
// window procedure to connect the two, and `window_` still null means that no window was made. The
// size is zero until show() sets it.
bool ChooserList::create(HWND owner)
{
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    registerListClass(instance);
    CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, chooser_classes::list, L"",
                    WS_POPUP | WS_BORDER, 0, 0, 0, 0, owner, nullptr, instance, this);
    return window_ != nullptr;
}

void ChooserList::destroy()
{
    // WM_NCDESTROY has already cleared `window_` if the owner went first, so nothing is destroyed
    // twice.
    if (window_) DestroyWindow(window_);
    window_ = nullptr;
}

void ChooserList::show(const RECT& above, int itemHeight, HFONT font, int marked)
{
    itemHeight_ = itemHeight;
    font_ = font;
    marked_ = marked;
    // The client area must hold all items exactly, so the border is added to the height: 5 items
    // of 13 pixels make 65, or 67 with a border of one pixel. The width is not taken from here, as
    // the window with its border is to be as wide as `above`.
    RECT frame{0, 0, above.right - above.left, itemCount() * itemHeight};
    AdjustWindowRectEx(&frame, WS_POPUP | WS_BORDER, FALSE, WS_EX_TOOLWINDOW);
    SetWindowPos(window_, HWND_TOPMOST, above.left, above.bottom, above.right - above.left, frame.bottom - frame.top,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    shown_ = true;
    // With the mouse captured, presses outside the list arrive here too, which is how it learns
    // that it has to close.
    SetCapture(window_);
    InvalidateRect(window_, nullptr, TRUE);
}

void ChooserList::hide()
{
    if (!shown_) return;
    // Cleared before the capture is released: ReleaseCapture() sends WM_CAPTURECHANGED at once,
    // and with `shown_` still true that would be reported as mouseTaken() and close the list a
    // second time from within.
    shown_ = false;
    if (GetCapture() == window_) ReleaseCapture();
    ShowWindow(window_, SW_HIDE);
}

void ChooserList::mark(int item)
{
    // The pointer moving within one item comes here again and again; this spares a repaint and an
    // event each time.
    if (item == marked_) return;
    marked_ = item;
    InvalidateRect(window_, nullptr, TRUE);
    // The event's child id counts from 1, as ListObject numbers the items; -1 marks nothing and is
    // not announced.
    if (item >= 0) NotifyWinEvent(EVENT_OBJECT_SELECTION, window_, OBJID_CLIENT, item + 1);
}

RECT ChooserList::itemRect(int index) const
{
    RECT client{};
    GetClientRect(window_, &client);
    return {0, index * itemHeight_, client.right, (index + 1) * itemHeight_};
}

int ChooserList::itemAt(POINT point) const
{
    RECT client{};
    GetClientRect(window_, &client);
    // The captured mouse gives points outside the window as well. Without this test, y = -5 at a
    // height of 13 would divide to 0 and hit the first item.
    if (!PtInRect(&client, point) || itemHeight_ <= 0) return -1;
    const int item = point.y / itemHeight_;
    return item < itemCount() ? item : -1;
}

LRESULT ChooserList::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    // The top-level window that owns the list destroys it first.
    case WM_NCDESTROY: {
        // The handle is kept for DefWindowProcW, which needs it after `window_` has been cleared.
        HWND gone = window_;
        window_ = nullptr;
        shown_ = false;
        return DefWindowProcW(gone, message, wParam, lParam);
    }
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return window_procedure::answerPaint(window_, [this](HDC context) { paint(context); });
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: mouseMessage(message, lParam); return 0;
    case LB_GETCOUNT: return itemCount();
    case LB_GETCURSEL: return marked_ < 0 ? LB_ERR : marked_;
    case LB_GETITEMHEIGHT: return itemHeight_;
    case WM_GETOBJECT:
        // Only the low 32 bits are compared, because the negative OBJID_CLIENT may arrive without
        // its sign extended to 64 bits.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            if (const LRESULT answer = chooser_accessible::answerForList(*this, wParam)) return answer;
        }
        break;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// The mouse, held by the list while it shows: the mark follows the
// pointer, a press outside closes the list, a release on an item picks.
void ChooserList::mouseMessage(UINT message, LPARAM lParam)
{
    // The casts to short keep the sign of points left of or above the list: 0xFFF6 is -10, not
    // 65526. For WM_CAPTURECHANGED `lParam` is a window, and neither `at` nor `item` is used.
    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const int item = itemAt(at);
    switch (message) {
    case WM_MOUSEMOVE:
        // Off the items the last mark stays.
        if (item >= 0) mark(item);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        if (item < 0) {
            POINT screen = at;
            ClientToScreen(window_, &screen);
            events_.pressedOutside(screen);
        }
        break;
    case WM_LBUTTONUP:
        // The release of the press that opened the list, on the arrow, is
        // not a pick.
        if (item >= 0) events_.releasedOnItem(item);
        break;
    case WM_CAPTURECHANGED:
        // Only a loss to another window while the list shows counts; hide() has cleared `shown_`
        // before it lets go of the mouse.
        if (shown_ && reinterpret_cast<HWND>(lParam) != window_) events_.mouseTaken();
        break;
    default: break;
    }
}

void ChooserList::paint(HDC context)
{
    RECT client{};
    GetClientRect(window_, &client);
    HGDIOBJ previousFont = SelectObject(context, font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(SYSTEM_FONT));
    for (int index = 0; index < itemCount(); ++index) {
        const RECT box = itemRect(index);
        const bool marked = index == marked_;
        SetTextColor(context, GetSysColor(marked ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        SetBkColor(context, GetSysColor(marked ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        const std::wstring& name = item(index);
        // ETO_OPAQUE fills the item's whole rectangle with the background colour, so nothing has
        // to be erased beforehand; ETO_CLIPPED cuts off a name that is too long.
        ExtTextOutW(context, textMargin, box.top, ETO_OPAQUE | ETO_CLIPPED, &box, name.c_str(),
                    static_cast<UINT>(name.size()), nullptr);
    }
    RECT rest{0, itemCount() * itemHeight_, client.right, client.bottom};
    if (rest.top < rest.bottom) FillRect(context, &rest, GetSysColorBrush(COLOR_WINDOW));
    // The context gets its earlier font back, since `font_` belongs to someone else and must not
    // stay selected in it.
    SelectObject(context, previousFont);
}
