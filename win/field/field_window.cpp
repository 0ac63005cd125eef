// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/field/field_window.h"

#include "text/line_editor/line_editor.h"
#include "text/line_editor/virtual_keys.h"
#include "text/utf16.h"
#include "win/field/field_accessible.h"
#include "win/field/automation_declarations.h"
#include "win/field/field_automation.h"
#include "win/platform/window_procedure.h"
#include "window_rules/field_menu_rules.h"
#include "window_rules/paste_rule.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Runs a one-line text field as a window class whose windows each own a FieldWindow, made at
// WM_NCCREATE, deleted at WM_NCDESTROY and found through a pointer in the window's extra bytes.
// Messages pass from the window procedure to a method for their family, which calls the line
// editor holding the text, caret, selection and undo. Whatever changes the editor must then
// refresh the view, and a changed text is also reported to the parent. Scrolling, hit testing and
// painting share the index of the first shown character, which must not pass the text's end. The
// class has to be registered before a field is created.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "the window's texts are UTF-16");

namespace {

using velirad::LineEditor;
using velirad::VirtualKeyCommand;

// Reinterprets the pointer without copying, so the result lives only as long as the text it points
// into. The size check above is what makes the cast workable.
const wchar_t* wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
// A null pointer becomes an empty text, so WM_SETTEXT with a null lParam clears the field. The
// view runs to the terminator and does not own the characters.
std::u16string_view utf16(const wchar_t* text) { return text ? reinterpret_cast<const char16_t*>(text) : u""; }

// One memory context measures text for every field of the thread.
HDC measuringContext(HFONT font)
{
    static HDC context = CreateCompatibleDC(nullptr);
    // The font is selected again on each call because the context may still hold another field's.
    // The fallback for a null font is the one paint() uses, so measured widths match the drawn
    // text.
    SelectObject(context, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    return context;
}

class FieldWindow {
public:
    explicit FieldWindow(HWND window) : window_(window) {}
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void setSpokenName(std::wstring name) { spokenName_ = std::move(name); }
    void setOwner(field_window::Owner* owner) { owner_ = owner; }

private:
    // Pixels kept free at the edges. Drawing and the caret add it to x, positionAt() subtracts it,
    // and width() takes it off both sides, so the four must agree.
    static constexpr int margin = 1;

    std::optional<LRESULT> textMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> paintMessage(UINT message, WPARAM wParam);
    std::optional<LRESULT> focusMessage(UINT message);
    std::optional<LRESULT> keyMessage(UINT message, WPARAM wParam);
    std::optional<LRESULT> mouseMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> editMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void carryOut(const VirtualKeyCommand& command, char16_t typed = 0);
    void edited(bool changed);
    void showCaretAndSelection();
    void scrollToCaret();
    void paint(HDC context);
    std::size_t positionAt(int x);
    int extent(std::size_t from, std::size_t to);
    std::vector<int> extents(std::size_t from, std::size_t count);
    std::size_t shownLimit() const;
    int width() const;
    bool copy();
    void paste();
    void contextMenu(LPARAM at);
    LRESULT accessibleObject(WPARAM wParam, LPARAM lParam);
    std::size_t shownEnd();
    int positionLeft(std::size_t position);
    void fillView(field_window::View& view);
    void tellSelection();

    HWND window_;
    HFONT font_ = nullptr;
    int lineHeight_ = 13;
    LineEditor editor_;
    std::size_t first_ = 0; // the first character shown
    bool focused_ = false;
    bool selecting_ = false;
    velirad::CharacterAfterCommand characterAfterCommand_;
    std::wstring spokenName_;
    field_window::Owner* owner_ = nullptr;
    // The selection UI Automation's clients last heard of.
    std::size_t toldAnchor_ = 0;
    std::size_t toldCaret_ = 0;
};

LRESULT CALLBACK fieldProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* field = reinterpret_cast<FieldWindow*>(GetWindowLongPtrW(window, 0));
    if (message == WM_NCCREATE) {
        // The field keeps its text itself, not in the window's own. A field
        // is made like any control, from the layout, with no object handed
        // to CreateWindowEx, so the window makes its own object here; it
        // keeps it in its class's extra bytes, as the system's controls keep
        // their state, leaving GWLP_USERDATA to whoever uses the control.
        SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(new (std::nothrow) FieldWindow(window)));
        return GetWindowLongPtrW(window, 0) != 0;
    }
    if (message == WM_NCDESTROY) {
        field_automation::windowGone(window);
        delete field;
        SetWindowLongPtrW(window, 0, 0);
    }
    const auto standard = [&] { return DefWindowProcW(window, message, wParam, lParam); };
    if (!field || message == WM_NCDESTROY) return standard();
    return window_procedure::answerMessage([&] { return field->handle(message, wParam, lParam); }, standard);
}

// Each family of messages has its method; a message a family leaves
// unanswered gets the system's handling.
LRESULT FieldWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (owner_) {
        if (const auto taken = owner_->beforeField(message, wParam, lParam)) return *taken;
    }
    std::optional<LRESULT> answer;
    switch (message) {
    case WM_CREATE:
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_SETFONT:
    case WM_GETFONT: answer = textMessage(message, wParam, lParam); break;
    case WM_SIZE:
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT:
    case WM_ENABLE: answer = paintMessage(message, wParam); break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: answer = focusMessage(message); break;
    case WM_GETDLGCODE:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_SYSCHAR:
    case WM_CHAR: answer = keyMessage(message, wParam); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
    case WM_CONTEXTMENU: answer = mouseMessage(message, wParam, lParam); break;
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case EM_CANUNDO:
    case EM_GETSEL:
    case EM_SETSEL:
    case EM_REPLACESEL:
    case EM_SCROLLCARET:
    case EM_SETLIMITTEXT:
    case EM_GETLIMITTEXT:
    case field_window::keptCharactersMessage:
    case field_window::viewMessage:
    case field_window::positionLeftMessage: answer = editMessage(message, wParam, lParam); break;
    case WM_GETOBJECT: return accessibleObject(wParam, lParam);
    default: break;
    }
    return answer ? *answer : DefWindowProcW(window_, message, wParam, lParam);
}

// The window's text and font, which the field keeps itself.
std::optional<LRESULT> FieldWindow::textMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // The name may be a resource number in place of a pointer and must not be read then. The
        // text is set without edited(), so the parent gets no EN_CHANGE while the window is being
        // created.
        if (create->lpszName && !IS_INTRESOURCE(create->lpszName)) editor_.setText(utf16(create->lpszName));
        return 0;
    }
    case WM_SETTEXT:
        editor_.setText(utf16(reinterpret_cast<const wchar_t*>(lParam)));
        // The view starts from the beginning again; edited() then scrolls on only if the caret
        // would not be visible.
        first_ = 0;
        edited(true);
        return TRUE;
    case WM_GETTEXT: {
        // Without this, wParam - 1 below would wrap round to a huge count and the terminator would
        // be written into a buffer of no size.
        if (wParam == 0) return 0;
        // wParam counts the terminator: for "abcdef" and a wParam of 4, "abc" and the terminator
        // are written and 3 is returned.
        const std::size_t copied = std::min<std::size_t>(wParam - 1, editor_.text().size());
        auto* buffer = reinterpret_cast<wchar_t*>(lParam);
        std::copy_n(wide(editor_.text().data()), copied, buffer);
        buffer[copied] = L'\0';
        return static_cast<LRESULT>(copied);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(editor_.text().size());
    case WM_SETFONT: {
        font_ = reinterpret_cast<HFONT>(wParam);
        TEXTMETRICW metrics{};
        GetTextMetricsW(measuringContext(font_), &metrics);
        lineHeight_ = metrics.tmHeight;
        // Another font changes every width, so the first shown character and the caret's place
        // have to be worked out anew.
        showCaretAndSelection();
        if (LOWORD(lParam)) InvalidateRect(window_, nullptr, FALSE);
        return 0;
    }
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    default: return std::nullopt;
    }
}

std::optional<LRESULT> FieldWindow::paintMessage(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_SIZE: showCaretAndSelection(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return window_procedure::answerPaint(window_, [this](HDC context) { paint(context); });
    case WM_PRINTCLIENT: paint(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ENABLE: InvalidateRect(window_, nullptr, FALSE); return 0;
    default: return std::nullopt;
    }
}

// The caret shows while the field has the focus; the parent hears of the
// focus as from the platform's edit box.
std::optional<LRESULT> FieldWindow::focusMessage(UINT message)
{
    focused_ = message == WM_SETFOCUS;
    if (focused_) {
        CreateCaret(window_, nullptr, 1, lineHeight_);
        showCaretAndSelection();
        ShowCaret(window_);
        field_automation::focused(window_);
    } else {
        DestroyCaret();
        InvalidateRect(window_, nullptr, FALSE);
    }
    SendMessageW(GetParent(window_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), focused_ ? EN_SETFOCUS : EN_KILLFOCUS),
                 reinterpret_cast<LPARAM>(window_));
    return 0;
}

std::optional<LRESULT> FieldWindow::keyMessage(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    case WM_KEYDOWN: {
        const auto command = velirad::commandForKey(static_cast<unsigned>(wParam), GetKeyState(VK_CONTROL) < 0,
                                                    GetKeyState(VK_SHIFT) < 0);
        characterAfterCommand_.keyDown(command.has_value());
        if (!command) return std::nullopt;
        carryOut(*command);
        return 0;
    }
    case WM_SYSKEYDOWN:
        if (const auto command = velirad::commandForAltKey(static_cast<unsigned>(wParam))) {
            carryOut(*command);
            return 0;
        }
        return std::nullopt;
    case WM_SYSCHAR:
        // Alt+Backspace, which undid: no menu key to look for.
        if (wParam == VK_BACK) return 0;
        return std::nullopt;
    case WM_CHAR:
        if (characterAfterCommand_.drops()) return 0;
        if (const auto command = velirad::commandForCharacter(static_cast<char16_t>(wParam)))
            carryOut(*command, static_cast<char16_t>(wParam));
        return 0;
    default: return std::nullopt;
    }
}

std::optional<LRESULT> FieldWindow::mouseMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The focus message is handled before this call returns, so the caret already exists when
        // showCaretAndSelection() places it.
        SetFocus(window_);
        // The coordinate is signed: x = -5 arrives as 65531 and without the cast would count as
        // far to the right.
        const std::size_t at = positionAt(static_cast<short>(LOWORD(lParam)));
        if (message == WM_LBUTTONDBLCLK) {
            editor_.selectWordAt(at);
        } else {
            // With Shift the old anchor stays and only the caret end moves to the click; otherwise
            // both ends land on it.
            editor_.select((wParam & MK_SHIFT) ? static_cast<long long>(editor_.anchor()) : static_cast<long long>(at),
                           static_cast<long long>(at));
            selecting_ = true;
            // The capture keeps the moves coming while the pointer is outside the field.
            SetCapture(window_);
        }
        showCaretAndSelection();
        return 0;
    }
    case WM_MOUSEMOVE:
        if (selecting_) {
            const int x = static_cast<short>(LOWORD(lParam));
            // Dragging past the left edge brings the text before it into view.
            if (x < margin && first_ > 0) --first_;
            // positionAt() also measures characters beyond the right edge, so dragging past it
            // selects hidden text, and the refresh below scrolls it into view.
            editor_.select(static_cast<long long>(editor_.anchor()), static_cast<long long>(positionAt(x)));
            showCaretAndSelection();
        }
        return 0;
    case WM_LBUTTONUP:
        // Releasing the capture sends WM_CAPTURECHANGED, which clears selecting_. A drag therefore
        // ends in one place, whether the button went up or another window took the capture.
        if (selecting_) ReleaseCapture();
        return 0;
    case WM_CAPTURECHANGED: selecting_ = false; return 0;
    case WM_CONTEXTMENU: contextMenu(lParam); return 0;
    default: return std::nullopt;
    }
}

// The edit box's own messages, the clipboard's among them.
std::optional<LRESULT> FieldWindow::editMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CUT: carryOut({VirtualKeyCommand::Kind::Cut}); return 0;
    case WM_COPY: copy(); return 0;
    case WM_PASTE: carryOut({VirtualKeyCommand::Kind::Paste}); return 0;
    case WM_CLEAR: edited(editor_.deleteSelection()); return 0;
    case WM_UNDO:
    case EM_UNDO: edited(editor_.undo()); return TRUE;
    case EM_CANUNDO: return editor_.canUndo();
    case EM_GETSEL: {
        const auto start = static_cast<DWORD>(editor_.selectionStart()), end = static_cast<DWORD>(editor_.selectionEnd());
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = end;
        return end > 0xFFFF ? -1 : MAKELRESULT(start, end);
    }
    case EM_SETSEL:
        editor_.select(static_cast<int>(wParam), static_cast<int>(lParam));
        showCaretAndSelection();
        return 0;
    case EM_REPLACESEL: edited(editor_.insert(utf16(reinterpret_cast<const wchar_t*>(lParam)))); return 0;
    case EM_SCROLLCARET: showCaretAndSelection(); return 0;
    case EM_SETLIMITTEXT: return 0; // the field has no limit
    case EM_GETLIMITTEXT: return 0x7FFFFFFE;
    case field_window::keptCharactersMessage: return editor_.lastEditKeptTheCharacters();
    case field_window::viewMessage: fillView(*reinterpret_cast<field_window::View*>(lParam)); return TRUE;
    case field_window::positionLeftMessage: return positionLeft(static_cast<std::size_t>(wParam));
    default: return std::nullopt;
    }
}

void FieldWindow::carryOut(const VirtualKeyCommand& command, char16_t typed)
{
    switch (command.kind) {
    case VirtualKeyCommand::Kind::Move:
        editor_.move(command.motion, command.extend);
        showCaretAndSelection();
        break;
    case VirtualKeyCommand::Kind::Backspace: edited(editor_.backspace()); break;
    case VirtualKeyCommand::Kind::Delete: edited(editor_.deleteForward()); break;
    case VirtualKeyCommand::Kind::DeleteWordBackward: edited(editor_.deleteWordBackward()); break;
    case VirtualKeyCommand::Kind::DeleteWordForward: edited(editor_.deleteWordForward()); break;
    case VirtualKeyCommand::Kind::SelectAll:
        editor_.selectAll();
        showCaretAndSelection();
        break;
    case VirtualKeyCommand::Kind::Copy: copy(); break;
    case VirtualKeyCommand::Kind::Cut:
        // Text that did not reach the clipboard (another program holds it
        // open) stays in the field, not lost.
        if (editor_.hasSelection() && copy()) edited(editor_.deleteSelection());
        break;
    case VirtualKeyCommand::Kind::Paste: paste(); break;
    case VirtualKeyCommand::Kind::Undo: edited(editor_.undo()); break;
    case VirtualKeyCommand::Kind::Type: edited(editor_.insert(std::u16string_view(&typed, 1))); break;
    }
}

// After an edit: the view follows the caret, then the parent hears of it.
// Its handler may write this field again, so nothing of the field is
// looked at after the notification.
void FieldWindow::edited(bool changed)
{
    if (!changed) return;
    showCaretAndSelection();
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
    field_automation::textChanged(window_, editor_.text());
    SendMessageW(GetParent(window_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), EN_CHANGE),
                 reinterpret_cast<LPARAM>(window_));
}

void FieldWindow::showCaretAndSelection()
{
    scrollToCaret();
    if (focused_) SetCaretPos(margin + extent(first_, editor_.caret()), margin);
    InvalidateRect(window_, nullptr, FALSE);
    tellSelection();
}

void FieldWindow::tellSelection()
{
    if (editor_.anchor() == toldAnchor_ && editor_.caret() == toldCaret_) return;
    toldAnchor_ = editor_.anchor();
    toldCaret_ = editor_.caret();
    field_automation::selectionChanged(window_);
}

std::size_t FieldWindow::shownEnd()
{
    const std::size_t count = std::min(editor_.text().size() - first_, shownLimit());
    const std::vector<int> ends = extents(first_, count);
    const int room = width();
    std::size_t shown = 0;
    while (shown < count && (shown == 0 ? 0 : ends[shown - 1]) < room) ++shown;
    return first_ + shown;
}

int FieldWindow::positionLeft(std::size_t position)
{
    if (position < first_ || position > editor_.text().size() || position - first_ > shownLimit()) return -1;
    const int left = margin + extent(first_, position);
    return left > margin + width() ? -1 : left;
}

void FieldWindow::fillView(field_window::View& view)
{
    view.text = editor_.text();
    view.name = spokenName_;
    view.anchor = editor_.anchor();
    view.caret = editor_.caret();
    view.firstShown = first_;
    view.shownEnd = shownEnd();
    view.lineHeight = lineHeight_;
}

int FieldWindow::width() const
{
    RECT client{};
    GetClientRect(window_, &client);
    // A client 200 pixels wide leaves 198; one narrower than both margins gives 0, not a negative
    // width.
    return std::max(0, static_cast<int>(client.right) - 2 * margin);
}

// At most as many characters as the field is wide in pixels are ever shown.
std::size_t FieldWindow::shownLimit() const { return static_cast<std::size_t>(width()) + 2; }

// An empty or reversed range measures 0. The cost grows with the range, so callers keep it within
// what can be shown.
int FieldWindow::extent(std::size_t from, std::size_t to)
{
    SIZE size{};
    if (to > from)
        GetTextExtentPoint32W(measuringContext(font_), wide(editor_.text().data() + from), static_cast<int>(to - from), &size);
    return size.cx;
}

// With a null fit count the system ignores the maximum width, here 0, and fills in the running
// widths of all `count` characters.
std::vector<int> FieldWindow::extents(std::size_t from, std::size_t count)
{
    std::vector<int> ends(count);
    SIZE size{};
    if (count > 0)
        GetTextExtentExPointW(measuringContext(font_), wide(editor_.text().data() + from), static_cast<int>(count), 0,
                              nullptr, ends.data(), &size);
    return ends;
}

// The view keeps the caret inside it and, when the text's end is shown,
// as much of the text before as fits. Only the characters near the caret
// are measured.
void FieldWindow::scrollToCaret()
{
    const std::u16string& text = editor_.text();
    const std::size_t caret = editor_.caret(), limit = shownLimit();
    const int room = width();
    // The text may have become shorter since the last call; the subtractions and pointers below
    // need first_ within it.
    first_ = std::min(first_, text.size());
    // The first position whose characters up to `end` fit the width.
    const auto firstFitting = [&](std::size_t end) {
        const std::size_t count = std::min(end, limit);
        const std::size_t from = end - count;
        const std::vector<int> ends = extents(from, count);
        const int total = count ? ends.back() : 0;
        std::size_t start = from;
        // Drops characters from the left until the rest fits. With room 20 and running widths 8,
        // 16, 24, 32, the remainders are 32, 24 and 16, so the start moves on by two. If even the
        // last character is too wide, the result is `end`.
        for (std::size_t i = 0; i < count && total - (i ? ends[i - 1] : 0) > room; ++i) start = from + i + 1;
        return start;
    };
    if (caret < first_) first_ = caret;
    else if (caret - first_ > limit || extent(first_, caret) > room) first_ = firstFitting(caret);
    // Pulls the view back when a deletion has left free space at the right; a text that fits whole
    // starts at 0. The caret stays visible, as everything from the new start to the end fits.
    first_ = std::min(first_, firstFitting(text.size()));
    // The view must not begin with the second half of a surrogate pair. It steps forward, since
    // stepping back could make the text too wide again.
    if (velirad::utf16::splitsAPair(text, first_)) ++first_;
}

// Returns an index into the whole text: first_ for a point left of the text, and the end of the
// measured characters for one to the right.
std::size_t FieldWindow::positionAt(int x)
{
    const std::size_t count = std::min(editor_.text().size() - first_, shownLimit());
    const std::vector<int> ends = extents(first_, count);
    int previous = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The middle of each character decides. With running widths 8 and 16, x = 4 is 3 pixels in
        // and gives first_; x = 5 is 4 pixels in and gives first_ + 1.
        if (x - margin < (previous + ends[i]) / 2) return first_ + i;
        previous = ends[i];
    }
    return first_ + count;
}

void FieldWindow::paint(HDC context)
{
    RECT client{};
    GetClientRect(window_, &client);
    const bool enabled = IsWindowEnabled(window_);
    HGDIOBJ previousFont = SelectObject(context, font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(SYSTEM_FONT));
    const std::u16string& text = editor_.text();
    const std::size_t count = std::min(text.size() - first_, shownLimit());
    const auto draw = [&](std::size_t from, std::size_t to, int x, const RECT& box, int foreground, int background) {
        SetTextColor(context, GetSysColor(foreground));
        SetBkColor(context, GetSysColor(background));
        // Fills the box with the background colour even when there are no characters, and clips
        // the text to it.
        ExtTextOutW(context, x, margin, ETO_OPAQUE | ETO_CLIPPED, &box, wide(text.data() + from),
                    static_cast<UINT>(to - from), nullptr);
    };
    // Everything shown is drawn in the normal colours first; the selected part is then drawn over
    // it.
    draw(first_, first_ + count, margin, client, enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT, COLOR_WINDOW);
    // The selection is cut to the shown characters. With first_ 10 and 20 shown, a selection 5 to
    // 15 becomes 10 to 15; one from 2 to 6 gives start 10 and end 6, and nothing is drawn.
    const std::size_t start = std::max(editor_.selectionStart(), first_);
    const std::size_t end = std::min(editor_.selectionEnd(), first_ + count);
    if (focused_ && start < end) {
        const int left = margin + extent(first_, start);
        RECT box{left, client.top, margin + extent(first_, end), client.bottom};
        draw(start, end, left, box, COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHT);
    }
    // The context belongs to the caller, who must get it back without this field's font selected.
    SelectObject(context, previousFont);
}

// True only if the clipboard took the text; Cut deletes the selection on the strength of that.
// With nothing selected the clipboard keeps its contents.
bool FieldWindow::copy()
{
    const std::u16string_view selected = editor_.selectedText();
    if (selected.empty() || !OpenClipboard(window_)) return false;
    // Also makes this window the clipboard's owner, so it comes before SetClipboardData.
    EmptyClipboard();
    bool copied = false;
    // The clipboard requires movable memory; the extra character is the terminator.
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (selected.size() + 1) * sizeof(wchar_t))) {
        if (auto* characters = static_cast<wchar_t*>(GlobalLock(memory))) {
            std::copy_n(wide(selected.data()), selected.size(), characters);
            characters[selected.size()] = L'\0';
            GlobalUnlock(memory);
            copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        }
        // Once SetClipboardData succeeds the block belongs to the system; it is freed here only if
        // it was not handed over.
        if (!copied) GlobalFree(memory);
    }
    CloseClipboard();
    return copied;
}

void FieldWindow::paste()
{
    if (!OpenClipboard(window_)) return;
    // Tells "no text on the clipboard" from an empty text, which still goes to insert().
    std::optional<std::u16string> pasted;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(memory))) {
            // The text ends at its terminator, or at the end of the block.
            const std::u16string_view block(reinterpret_cast<const char16_t*>(text), GlobalSize(memory) / sizeof(wchar_t));
            // Copied while the block is locked, since the memory is the clipboard's and may not be
            // used after closing it.
            pasted.emplace(block.substr(0, block.find(u'\0')));
            GlobalUnlock(memory);
        }
    }
    // Closed before the edit, because the edit notifies the parent, whose handler might need the
    // clipboard itself.
    CloseClipboard();
    // With no text on the clipboard the selection stays, as in the edit box.
    if (pasted) edited(editor_.insert(velirad::pastedText(*pasted)));
}

// The edit box's own menu, in the system's words for it.
void FieldWindow::contextMenu(LPARAM at)
{
    SetFocus(window_);
    POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (at == -1) { // from the keyboard: at the caret
        point = {margin + extent(first_, editor_.caret()), margin + lineHeight_};
        ClientToScreen(window_, &point);
    }
    enum : UINT { undoItem = 1, cutItem, copyItem, pasteItem, deleteItem, selectAllItem };
    using velirad::field_menu::Item;
    velirad::field_menu::State now;
    now.hasSelection = editor_.hasSelection();
    now.undoAvailable = editor_.canUndo();
    now.clipboardHasText = IsClipboardFormatAvailable(CF_UNICODETEXT);
    now.hasText = !editor_.text().empty();
    now.allSelected = editor_.selectionEnd() - editor_.selectionStart() == editor_.text().size();
    const auto state = [&now](Item item) {
        return static_cast<UINT>(MF_STRING | (velirad::field_menu::enabled(item, now) ? MF_ENABLED : MF_GRAYED));
    };
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, state(Item::Undo), undoItem, L"&Отменить");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, state(Item::Cut), cutItem, L"Вы&резать");
    AppendMenuW(menu, state(Item::Copy), copyItem, L"&Копировать");
    AppendMenuW(menu, state(Item::Paste), pasteItem, L"Вст&авить");
    AppendMenuW(menu, state(Item::Delete), deleteItem, L"&Удалить");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, state(Item::SelectAll), selectAllItem, L"Выделить &все");
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, 0, window_,
                       nullptr));
    DestroyMenu(menu);
    switch (chosen) {
    case undoItem: carryOut({VirtualKeyCommand::Kind::Undo}); break;
    case cutItem: carryOut({VirtualKeyCommand::Kind::Cut}); break;
    case copyItem: copy(); break;
    case pasteItem: paste(); break;
    case deleteItem: edited(editor_.deleteSelection()); break;
    case selectAllItem: carryOut({VirtualKeyCommand::Kind::SelectAll}); break;
    default: break;
    }
}

LRESULT FieldWindow::accessibleObject(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<LONG>(lParam) == automation::rootObjectId) {
        if (const LRESULT answer = field_automation::answer(window_, wParam, lParam)) return answer;
    }
    if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (const LRESULT answer = field_accessible::answer(window_, spokenName_, wParam)) return answer;
    }
    return DefWindowProcW(window_, WM_GETOBJECT, wParam, lParam);
}

} // namespace

namespace field_window {

void setSpokenName(HWND field, std::wstring name)
{
    // Reads the pointer straight from the window, so `field` must be a window of this class. Once
    // the field is destroyed the slot is null and the name is dropped.
    if (auto* window = reinterpret_cast<FieldWindow*>(GetWindowLongPtrW(field, 0))) window->setSpokenName(std::move(name));
}

void setOwner(HWND field, Owner* owner)
{
    if (auto* window = reinterpret_cast<FieldWindow*>(GetWindowLongPtrW(field, 0))) window->setOwner(owner);
}

// Tells of the latest edit only, so ask before anything writes to the field again.
bool lastEditKeptTheCharacters(HWND field) { return SendMessageW(field, keptCharactersMessage, 0, 0) != FALSE; }

bool view(HWND field, View& view) { return SendMessageW(field, viewMessage, 0, reinterpret_cast<LPARAM>(&view)) == TRUE; }

int positionLeft(HWND field, std::size_t position)
{
    return static_cast<int>(SendMessageW(field, positionLeftMessage, static_cast<WPARAM>(position), 0));
}

void registerClass(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Without this style the window would get no WM_LBUTTONDBLCLK, and double-clicks would not
    // select a word.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &fieldProcedure;
    // Room for the FieldWindow pointer at offset 0. The system starts it at zero, which
    // fieldProcedure() relies on before WM_NCCREATE.
    windowClass.cbWndExtra = sizeof(FieldWindow*);
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32513)); // the I-beam
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

} // namespace field_window
