// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/field/field_accessible.h"

#include "win/field/accessible_object.h"

#include <oleacc.h>

#include <utility>

namespace {

using com_object::accessibilityLibraries;

// The object behind a field's MSAA answers. It caches no window state: each answer is read from
// the window when asked, and the name is the one thing fixed at construction. Queries that take a
// child id share three helpers, text, number and nothing, which refuse a null out pointer, clear
// the result and then call check, so a failed call leaves no stale value with the reader.
class FieldAccessible final : public com_object::AccessibleObject {
public:
    FieldAccessible(HWND field, std::wstring name) : field_(field), name_(std::move(name)) {}

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        if (!parent) return E_POINTER;
        *parent = nullptr;
        // This query takes no child id and so bypasses check; the window has to be tested here.
        if (!IsWindow(field_)) return RPC_E_DISCONNECTED;
        // The client area's parent is the field's window object.
        return accessibilityLibraries().standardObject(field_, OBJID_WINDOW, __uuidof(IDispatch), reinterpret_cast<void**>(parent));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override
    {
        if (!child) return E_POINTER;
        *child = nullptr;
        // With a child count of 0, every id is refused here, CHILDID_SELF included.
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        return text(child, name, [this] { return name_; });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return text(child, value, [this] {
            // The length leaves out the terminating null, so one more place is reserved, and the
            // count GetWindowTextW returns then trims it off. For "12.5" the buffer has 5
            // characters, 4 are copied and the string ends with size 4. A failed read returns 0
            // and gives an empty string.
            std::wstring shown(static_cast<std::size_t>(GetWindowTextLengthW(field_)) + 1, L'\0');
            shown.resize(static_cast<std::size_t>(GetWindowTextW(field_, shown.data(), static_cast<int>(shown.size()))));
            return shown;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return nothing(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return number(child, role, [] { return ROLE_SYSTEM_TEXT; });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return number(child, state, [this] {
            long bits = STATE_SYSTEM_FOCUSABLE;
            // GetFocus knows only the calling thread's message queue, so this bit is right only
            // when the call runs on the field's own thread.
            if (GetFocus() == field_) bits |= STATE_SYSTEM_FOCUSED;
            if (!IsWindowEnabled(field_)) bits |= STATE_SYSTEM_UNAVAILABLE;
            if (!IsWindowVisible(field_)) bits |= STATE_SYSTEM_INVISIBLE;
            return bits;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return nothing(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        // The helper below guards only the string, so the topic is checked and zeroed first, even
        // if the child id is then refused.
        if (!topic) return E_POINTER;
        *topic = 0;
        return nothing(child, file);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return nothing(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focused) override
    {
        if (!focused) return E_POINTER;
        empty(focused);
        if (!IsWindow(field_)) return RPC_E_DISCONNECTED;
        // S_FALSE with an empty variant means that the focus is elsewhere, which is not an error.
        if (GetFocus() != field_) return S_FALSE;
        focused->vt = VT_I4;
        focused->lVal = CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override
    {
        if (!selected) return E_POINTER;
        empty(selected);
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return nothing(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        if (const HRESULT fault = check(child); fault != S_OK) return fault;
        // Flags other than SELFLAG_TAKEFOCUS are accepted without effect.
        if (flags & SELFLAG_TAKEFOCUS) SetFocus(field_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        if (!left || !top || !width || !height) return E_POINTER;
        if (const HRESULT fault = check(child); fault != S_OK) return fault;
        // A client rectangle starts at 0,0, so its right and bottom are the width and height; only
        // the origin needs converting to screen coordinates.
        RECT client{};
        GetClientRect(field_, &client);
        POINT origin{0, 0};
        ClientToScreen(field_, &origin);
        *left = origin.x;
        *top = origin.y;
        *width = client.right;
        *height = client.bottom;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT child, VARIANT* end) override
    {
        if (!end) return E_POINTER;
        empty(end);
        if (const HRESULT fault = check(child); fault != S_OK) return fault;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override
    {
        if (!child) return E_POINTER;
        empty(child);
        if (!IsWindow(field_)) return RPC_E_DISCONNECTED;
        POINT point{x, y};
        ScreenToClient(field_, &point);
        RECT client{};
        GetClientRect(field_, &client);
        // PtInRect leaves out the right and bottom edges: in a client area 100 wide, x = 99 hits
        // and x = 100 misses.
        if (!PtInRect(&client, point)) return S_FALSE;
        child->vt = VT_I4;
        child->lVal = CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (const HRESULT fault = check(child); fault != S_OK) return fault;
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    // Overwrites without freeing, since a reader's out variant may hold uninitialized data.
    static void empty(VARIANT* variant)
    {
        *variant = VARIANT{};
        variant->vt = VT_EMPTY;
    }
    // The object has no children: it answers only for itself, and only
    // while its window lives.
    HRESULT check(const VARIANT& child) const
    {
        if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return E_INVALIDARG;
        return IsWindow(field_) ? S_OK : RPC_E_DISCONNECTED;
    }
    // Calls read only once check has passed. The reader owns the string returned. An empty text
    // still yields an allocated string and S_OK, which sets it apart from the null and S_FALSE of
    // nothing.
    template <typename Read>
    HRESULT text(const VARIANT& child, BSTR* out, Read read) const
    {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (const HRESULT fault = check(child); fault != S_OK) return fault;
        *out = accessibilityLibraries().allocateString(read().c_str());
        return *out ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT nothing(const VARIANT& child, BSTR* out) const
    {
        if (!out) return E_POINTER;
        *out = nullptr;
        const HRESULT fault = check(child);
        return fault == S_OK ? S_FALSE : fault;
    }
    template <typename Read>
    HRESULT number(const VARIANT& child, VARIANT* out, Read read) const
    {
        if (!out) return E_POINTER;
        empty(out);
        if (const HRESULT fault = check(child); fault != S_OK) return fault;
        out->vt = VT_I4;
        out->lVal = read();
        return S_OK;
    }

    // Not owned: the window may be destroyed while readers still hold the object.
    HWND field_;
    // A copy, so that it outlives the string passed to answer.
    std::wstring name_;
};

} // namespace

namespace field_accessible {

LRESULT answer(HWND field, const std::wstring& name, WPARAM wParam)
{
    // Must come first: the object's methods call the library functions without testing their
    // pointers.
    if (!accessibilityLibraries().loaded()) return 0;
    auto* accessible = new FieldAccessible(field, name);
    const LRESULT result = accessibilityLibraries().resultFromObject(__uuidof(IAccessible), wParam, accessible);
    // Gives up the maker's reference. On success the library holds its own, and the object lives
    // until the last reader lets go; otherwise this destroys it.
    accessible->Release();
    return result;
}

} // namespace field_accessible
