// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/chooser/chooser_accessible.h"

#include "win/chooser/chooser_list.h"
#include "win/chooser/gearbox_chooser.h"
#include "win/field/accessible_object.h"
#include "win/platform/wide_text.h"

#include <oleacc.h>

#include <string>

namespace {

using com_object::accessibilityLibraries;

// Overwrites the variant without clearing it first: it is the caller's out parameter, and whatever
// it held is neither read nor released.
void empty(VARIANT* variant)
{
    *variant = VARIANT{};
    variant->vt = VT_EMPTY;
}

// Sets only the type and the number, so the variant needs no later release. It carries a child's
// id for focus, selection, navigation and hit tests, and through number() also roles and state
// bits.
void childVariant(VARIANT* variant, long id)
{
    variant->vt = VT_I4;
    variant->lVal = id;
}

// Asks for the object of the window as a whole (OBJID_WINDOW), not of its client area, which is
// what the classes below describe. It serves both as the parent of such an object and as the child
// that has a window of its own.
HRESULT windowObject(HWND window, IDispatch** object)
{
    return accessibilityLibraries().standardObject(window, OBJID_WINDOW, __uuidof(IDispatch), reinterpret_cast<void**>(object));
}

RECT screenRect(HWND window, RECT client)
{
    // The rectangle is mapped as two points, its top left and bottom right corners; `client` is a
    // copy, so the caller's rectangle stays as it was.
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// The parts every object here shares: no type library,
// the checks of a child's id (CHILDID_SELF, the object itself, or a child
// counted from 1), and the answers in BSTRs and VARIANTs. Each object says
// what its children are and what each one is.
class Accessible : public com_object::AccessibleObject {
public:
    explicit Accessible(HWND window) : window_(window) {}

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        if (!parent) return E_POINTER;
        *parent = nullptr;
        // The parent of the client area's object is the window object of the same window, not that
        // of the window around it.
        return IsWindow(window_) ? windowObject(window_, parent) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        // A window that is gone counts no children and is still a success; the derived
        // childCount() is then not called.
        if (!count) return E_POINTER;
        *count = IsWindow(window_) ? childCount() : 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        const HRESULT fault = check(child);
        if (fault != S_OK) return fault;
        // CHILDID_SELF passes check() but is not a child, so it is refused here.
        if (child.lVal == CHILDID_SELF) return E_INVALIDARG;
        HWND window = childWindow(child.lVal);
        // S_FALSE tells the reader that the child exists but has no object of its own: it goes on
        // asking this object, with the child's id. The arrow and the list's items are answered so.
        return window ? windowObject(window, object) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override
    {
        return text(child, out, [this](long id) { return name(id); });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override
    {
        return text(child, out, [this](long id) { return value(id); });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override { return nothing(child, out); }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override
    {
        return number(child, out, [this](long id) { return role(id); });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override
    {
        // A child's own bits come from state(); the window's condition is then added to every id
        // alike, so a disabled chooser reports its box, arrow and list as unavailable too.
        return number(child, out, [this](long id) {
            long bits = state(id);
            if (!IsWindowEnabled(window_)) bits |= STATE_SYSTEM_UNAVAILABLE;
            if (!IsWindowVisible(window_)) bits |= STATE_SYSTEM_INVISIBLE;
            return bits;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override { return nothing(child, out); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        if (!topic) return E_POINTER;
        *topic = 0;
        return nothing(child, file);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override
    {
        return text(child, out, [this](long id) { return shortcut(id); });
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override
    {
        if (!out) return E_POINTER;
        empty(out);
        if (!IsWindow(window_)) return RPC_E_DISCONNECTED;
        const long id = focusedChild();
        // Below zero means none. The test can't be `id <= 0`, since 0 is CHILDID_SELF, the answer
        // ChooserObject gives while its box has the focus.
        if (id < 0) return S_FALSE;
        childVariant(out, id);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override
    {
        if (!out) return E_POINTER;
        empty(out);
        if (!IsWindow(window_)) return RPC_E_DISCONNECTED;
        const long id = selectedChild();
        if (id < 0) return S_FALSE;
        childVariant(out, id);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override
    {
        return text(child, out, [this](long id) { return defaultAction(id); });
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        if (const HRESULT fault = check(child); fault != S_OK) return fault;
        // The focus goes to the one window focusWindow() names, whichever child was asked for.
        // ChooserObject names its box, since the keys are carried out there.
        if (flags & SELFLAG_TAKEFOCUS) SetFocus(focusWindow());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        if (!left || !top || !width || !height) return E_POINTER;
        if (const HRESULT fault = check(child); fault != S_OK) return fault;
        // Every location() override answers in screen coordinates, so only the right and bottom
        // edges have to be turned into a width and a height.
        const RECT r = location(child.lVal);
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        if (!end) return E_POINTER;
        empty(end);
        if (const HRESULT fault = check(start); fault != S_OK) return fault;
        const long count = childCount(), from = start.lVal;
        long to = 0;
        // From the object itself only the first and last child can be reached; from a child, only
        // its neighbours by id. `to` stays 0 for every other direction. With three children,
        // NAVDIR_NEXT from 2 gives 3, but from 3 gives 4, which the range test below turns into
        // S_FALSE; NAVDIR_PREVIOUS from 1 gives 0 and ends the same way.
        if (from == CHILDID_SELF) to = direction == NAVDIR_FIRSTCHILD ? 1 : direction == NAVDIR_LASTCHILD ? count : 0;
        else if (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN) to = from + 1;
        else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP) to = from - 1;
        if (to < 1 || to > count) return S_FALSE;
        childVariant(end, to);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override
    {
        if (!out) return E_POINTER;
        empty(out);
        if (!IsWindow(window_)) return RPC_E_DISCONNECTED;
        const POINT point{x, y};
        // The children are tried before the whole, because they can lie inside it: the other way
        // round, a point on an item would be answered as the list itself. The lowest id that holds
        // the point wins, and a point on the frame alone falls through to CHILDID_SELF.
        for (long id = 1; id <= childCount(); ++id) {
            const RECT r = location(id);
            if (PtInRect(&r, point)) {
                childVariant(out, id);
                return S_OK;
            }
        }
        const RECT whole = location(CHILDID_SELF);
        if (!PtInRect(&whole, point)) return S_FALSE;
        childVariant(out, CHILDID_SELF);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (const HRESULT fault = check(child); fault != S_OK) return fault;
        // A child without an action gives false, which readers are told as a member that doesn't
        // exist.
        return doDefaultAction(child.lVal) ? S_OK : DISP_E_MEMBERNOTFOUND;
    }

protected:
    virtual long childCount() = 0;
    // The window of a child that has one (its own object answers for it).
    virtual HWND childWindow(long) { return nullptr; }
    virtual std::wstring name(long id) = 0;
    virtual std::wstring value(long) { return {}; }
    virtual long role(long id) = 0;
    virtual long state(long id) = 0;
    virtual std::wstring shortcut(long) { return {}; }
    virtual std::wstring defaultAction(long) { return {}; }
    virtual bool doDefaultAction(long) { return false; }
    // The child's id, CHILDID_SELF for the object itself, or -1 for none; selectedChild() follows
    // the same rule.
    virtual long focusedChild() = 0;
    virtual long selectedChild() { return -1; }
    virtual HWND focusWindow() { return window_; }
    // In screen coordinates, for CHILDID_SELF as for a child.
    virtual RECT location(long id) = 0;

    HWND window_;

private:
    // Every id passes here before a derived class sees it. With three children, 0 to 3 pass and 4
    // is E_INVALIDARG, as is a variant of another type than VT_I4. The window is tested before
    // childCount() is called, since that call reads the chooser or the list, which is not to be
    // asked once its window is gone.
    HRESULT check(const VARIANT& child)
    {
        if (child.vt != VT_I4 || child.lVal < 0) return E_INVALIDARG;
        if (!IsWindow(window_)) return RPC_E_DISCONNECTED;
        return child.lVal <= childCount() ? S_OK : E_INVALIDARG;
    }
    // Runs `read` only after check() has passed, and turns an empty answer into S_FALSE with a
    // null string, so an override returns an empty string to say that it has none. The BSTR
    // becomes the caller's to free.
    template <typename Read>
    HRESULT text(const VARIANT& child, BSTR* out, Read read)
    {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (const HRESULT fault = check(child); fault != S_OK) return fault;
        const std::wstring answer = read(child.lVal);
        if (answer.empty()) return S_FALSE;
        *out = accessibilityLibraries().allocateString(answer.c_str());
        return *out ? S_OK : E_OUTOFMEMORY;
    }
    // For properties no object here has. The id is still checked, so a wrong one gets its error
    // and not S_FALSE.
    HRESULT nothing(const VARIANT& child, BSTR* out)
    {
        if (!out) return E_POINTER;
        *out = nullptr;
        const HRESULT fault = check(child);
        return fault == S_OK ? S_FALSE : fault;
    }
    template <typename Read>
    HRESULT number(const VARIANT& child, VARIANT* out, Read read)
    {
        if (!out) return E_POINTER;
        empty(out);
        if (const HRESULT fault = check(child); fault != S_OK) return fault;
        childVariant(out, read(child.lVal));
        return S_OK;
    }
};

// The combo box: 1 the box, 2 the arrow, 3 the list.
class ChooserObject final : public Accessible {
public:
    explicit ChooserObject(GearboxChooser& chooser) : Accessible(chooser.window()), chooser_(chooser) {}

private:
    // The ids follow the order in which the children are counted and navigated; childCount() has
    // to change with them.
    enum : long { box = 1, arrow, list };
    long childCount() override { return 3; }
    HWND childWindow(long id) override
    {
        return id == box ? chooser_.box() : id == list ? chooser_.list().window() : nullptr;
    }
    // The arrow is named by what it would do now, so its name changes as the list opens and
    // closes. The combo box, the box and the list share the caption.
    std::wstring name(long id) override { return id == arrow ? defaultAction(id) : chooser_.spokenName(); }
    std::wstring value(long id) override { return id == CHILDID_SELF || id == box ? wide_text::windowText(chooser_.box()) : L""; }
    long role(long id) override
    {
        switch (id) {
        case box: return ROLE_SYSTEM_TEXT;
        case arrow: return ROLE_SYSTEM_PUSHBUTTON;
        case list: return ROLE_SYSTEM_LIST;
        default: return ROLE_SYSTEM_COMBOBOX;
        }
    }
    long state(long id) override
    {
        const bool open = chooser_.listOpen();
        switch (id) {
        // GetFocus() knows only the focus of the calling thread, so this holds when the object is
        // asked on the thread that owns the box.
        case box: return STATE_SYSTEM_FOCUSABLE | (GetFocus() == chooser_.box() ? STATE_SYSTEM_FOCUSED : 0);
        case arrow: return open ? STATE_SYSTEM_PRESSED : 0;
        case list: return open ? 0 : STATE_SYSTEM_INVISIBLE;
        default:
            return STATE_SYSTEM_FOCUSABLE | (open ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED)
                | (GetFocus() == chooser_.box() ? STATE_SYSTEM_FOCUSED : 0);
        }
    }
    std::wstring shortcut(long id) override { return id == CHILDID_SELF || id == arrow ? L"Alt+Down" : L""; }
    std::wstring defaultAction(long id) override
    {
        if (id != CHILDID_SELF && id != arrow) return {};
        return chooser_.listOpen() ? L"Закрыть" : L"Открыть";
    }
    bool doDefaultAction(long id) override
    {
        if (id != CHILDID_SELF && id != arrow) return false;
        if (chooser_.listOpen()) {
            chooser_.closeList();
        } else {
            // The box takes the focus before the list opens, as on a press on the arrow: the list
            // never takes the keyboard, and it is the box that carries out the keys and closes the
            // list when it loses the focus.
            SetFocus(chooser_.box());
            chooser_.openList();
        }
        return true;
    }
    long focusedChild() override { return GetFocus() == chooser_.box() ? CHILDID_SELF : -1; }
    HWND focusWindow() override { return chooser_.box(); }
    RECT location(long id) override
    {
        RECT r{};
        if (id == box || id == list) {
            GetWindowRect(childWindow(id), &r);
            return r;
        }
        GetClientRect(window_, &r);
        if (id == arrow) {
            RECT boxRect{};
            GetWindowRect(chooser_.box(), &boxRect);
            MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&boxRect), 2);
            // The arrow has no window; it is what the box leaves free at the right. With a client
            // area 120 wide and a box ending at 103, it spans 103 to 120. The box's edge is mapped
            // into client coordinates first, to match `r`, and screenRect() maps the result back.
            r.left = boxRect.right;
        }
        if (id == CHILDID_SELF) {
            GetWindowRect(window_, &r);
            return r;
        }
        return screenRect(window_, r);
    }

    // Not owned. The members that use it are reached only after IsWindow() has found the chooser's
    // window.
    GearboxChooser& chooser_;
};

// The open list: an item a child, the marked one selected.
class ListObject final : public Accessible {
public:
    explicit ListObject(const ChooserList& list) : Accessible(list.window()), list_(list) {}

private:
    long childCount() override { return list_.itemCount(); }
    std::wstring name(long id) override
    {
        if (id == CHILDID_SELF) return {};
        // Children count from 1 and items from 0: child 3 is item 2. The same shift is made in
        // state(), focusedChild(), selectedChild() and location().
        return list_.item(static_cast<int>(id - 1));
    }
    long role(long id) override { return id == CHILDID_SELF ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_LISTITEM; }
    long state(long id) override
    {
        if (id == CHILDID_SELF) return list_.shown() ? 0 : STATE_SYSTEM_INVISIBLE;
        long bits = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
        if (id - 1 == list_.marked()) bits |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
        return bits;
    }
    // The list never has the keyboard focus itself; while it is shown, its marked item is reported
    // as the focused one.
    long focusedChild() override { return list_.shown() && list_.marked() >= 0 ? list_.marked() + 1 : -1; }
    long selectedChild() override { return list_.marked() >= 0 ? list_.marked() + 1 : -1; }
    RECT location(long id) override
    {
        RECT r{};
        if (id == CHILDID_SELF) {
            GetWindowRect(window_, &r);
            return r;
        }
        return screenRect(window_, list_.itemRect(static_cast<int>(id - 1)));
    }

    const ChooserList& list_;
};

// Gives up the caller's reference whether or not a result was made, so `object` must not be used
// after this call.
LRESULT handOver(Accessible* object, WPARAM wParam)
{
    const LRESULT result = accessibilityLibraries().resultFromObject(__uuidof(IAccessible), wParam, object);
    object->Release();
    return result;
}

} // namespace

namespace chooser_accessible {

LRESULT answerForChooser(GearboxChooser& chooser, WPARAM wParam)
{
    // The library is asked for before an object is made. The 0 otherwise returned makes the
    // WM_GETOBJECT handlers fall through to DefWindowProcW.
    return accessibilityLibraries().loaded() ? handOver(new ChooserObject(chooser), wParam) : 0;
}

LRESULT answerForList(const ChooserList& list, WPARAM wParam)
{
    return accessibilityLibraries().loaded() ? handOver(new ListObject(list), wParam) : 0;
}

} // namespace chooser_accessible
