// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/field/field_automation.h"

#include "text/line_editor/line_editor.h"
#include "text/utf16.h"
#include "win/field/automation_declarations.h"
#include "win/field/com_object.h"
#include "win/field/field_window.h"
#include "win/platform/system_library.h"
#include "window_rules/letter_case.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

// Inside the namespace of the declarations, whose names MinGW-w64 12's
// headers (Debian 13) declare at global scope too.
namespace automation {
namespace {

// The functions of UIAutomationCore.dll and oleaut32.dll the provider
// uses, all of them Windows 7's, looked up once from the system folder so
// that no other folder's library of the same name is loaded.
struct Libraries {
    LRESULT(WINAPI* returnRawElementProvider)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*) = nullptr;
    HRESULT(WINAPI* hostProviderFromHwnd)(HWND, IRawElementProviderSimple**) = nullptr;
    HRESULT(WINAPI* raiseAutomationEvent)(IRawElementProviderSimple*, EventId) = nullptr;
    HRESULT(WINAPI* raisePropertyChangedEvent)(IRawElementProviderSimple*, PROPERTYID, VARIANT, VARIANT) = nullptr;
    BOOL(WINAPI* clientsAreListening)() = nullptr;
    HRESULT(WINAPI* notSupportedValue)(IUnknown**) = nullptr;
    BSTR(WINAPI* allocateString)(const OLECHAR*, UINT) = nullptr;
    void(WINAPI* freeString)(BSTR) = nullptr;
    SAFEARRAY*(WINAPI* createVector)(VARTYPE, LONG, ULONG) = nullptr;
    HRESULT(WINAPI* putElement)(SAFEARRAY*, LONG*, void*) = nullptr;

    Libraries()
    {
        HMODULE core = system_library::load(L"UIAutomationCore.dll");
        HMODULE automation = system_library::load(L"oleaut32.dll");
        find(core, "UiaReturnRawElementProvider", returnRawElementProvider);
        find(core, "UiaHostProviderFromHwnd", hostProviderFromHwnd);
        find(core, "UiaRaiseAutomationEvent", raiseAutomationEvent);
        find(core, "UiaRaiseAutomationPropertyChangedEvent", raisePropertyChangedEvent);
        find(core, "UiaClientsAreListening", clientsAreListening);
        find(core, "UiaGetReservedNotSupportedValue", notSupportedValue);
        find(automation, "SysAllocStringLen", allocateString);
        find(automation, "SysFreeString", freeString);
        find(automation, "SafeArrayCreateVector", createVector);
        find(automation, "SafeArrayPutElement", putElement);
    }
    bool loaded() const
    {
        return returnRawElementProvider && hostProviderFromHwnd && raiseAutomationEvent && raisePropertyChangedEvent
            && clientsAreListening && notSupportedValue && allocateString && freeString && createVector && putElement;
    }

private:
    template <typename Function>
    static void find(HMODULE library, const char* name, Function& function)
    {
        if (library)
            function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
    }
};

bool& librariesWanted()
{
    static bool wanted = false;
    return wanted;
}

// Null where they cannot be loaded. They are loaded when a client first
// asks for a field; until then no client listens, and events load nothing.
const Libraries* libraries(bool load = true)
{
    if (!load && !librariesWanted()) return nullptr;
    librariesWanted() = true;
    static const Libraries found;
    return found.loaded() ? &found : nullptr;
}

BSTR string(std::u16string_view text)
{
    return libraries()->allocateString(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
}

// Where the caret stops by the unit: characters (a surrogate pair being
// one), words as Ctrl+Left and Ctrl+Right take it, and for every larger
// unit the whole line, which is the whole text.
std::size_t nextStop(std::u16string_view text, std::size_t position, TextUnit unit)
{
    if (unit == TextUnit_Character) return velirad::utf16::nextCharacter(text, position);
    if (unit == TextUnit_Word) return velirad::LineEditor::wordRightOf(text, position);
    return text.size();
}

std::size_t previousStop(std::u16string_view text, std::size_t position, TextUnit unit)
{
    if (unit == TextUnit_Character) return velirad::utf16::previousCharacter(text, position);
    if (unit == TextUnit_Word) return velirad::LineEditor::wordLeftOf(text, position);
    return 0;
}

// The start of the unit the position is in (the last unit at the end).
std::size_t unitStart(std::u16string_view text, std::size_t position, TextUnit unit)
{
    if (unit != TextUnit_Character && unit != TextUnit_Word) return 0;
    if (position >= text.size()) return previousStop(text, text.size(), unit);
    if (unit == TextUnit_Character) return velirad::utf16::splitsAPair(text, position) ? position - 1 : position;
    return velirad::LineEditor::wordLeftOf(text, velirad::utf16::nextCharacter(text, position));
}

struct Field {
    HWND window;
    field_window::View view;
    bool read() { return IsWindow(window) && field_window::view(window, view); }
};

class FieldProvider;

// A stretch of a field's text, by its ends. Positions are kept inside the
// text as it is when asked, off the halves of a pair.
class FieldRange final : public com_object::ReferenceCounted<ITextRangeProvider> {
public:
    FieldRange(HWND field, std::size_t start, std::size_t end) : field_(field), start_(start), end_(end) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (id != IID_IUnknown && id != textRangeProviderId) return E_NOINTERFACE;
        *object = static_cast<ITextRangeProvider*>(this);
        AddRef();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Clone(ITextRangeProvider** clone) override
    {
        if (!clone) return E_POINTER;
        *clone = new (std::nothrow) FieldRange(field_, start_, end_);
        return *clone ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE Compare(ITextRangeProvider* range, BOOL* same) override
    {
        if (!same) return E_POINTER;
        const FieldRange* other = of(range);
        if (!other) return E_INVALIDARG;
        *same = other->field_ == field_ && other->start_ == start_ && other->end_ == end_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE CompareEndpoints(TextPatternRangeEndpoint endpoint, ITextRangeProvider* target,
                                               TextPatternRangeEndpoint targetEndpoint, int* order) override
    {
        if (!order) return E_POINTER;
        const FieldRange* other = of(target);
        if (!other || other->field_ != field_) return E_INVALIDARG;
        const std::size_t here = end(endpoint), there = other->end(targetEndpoint);
        *order = here < there ? -1 : here > there ? 1 : 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ExpandToEnclosingUnit(TextUnit unit) override
    {
        Field field{field_, {}};
        if (!read(field)) return elementNotAvailable;
        const std::u16string_view text = field.view.text;
        const std::size_t start = unitStart(text, start_, unit);
        std::size_t end = nextStop(text, start, unit);
        if (end_ > end) end = nextStop(text, unitStart(text, velirad::utf16::previousCharacter(text, end_), unit), unit);
        start_ = start;
        end_ = end;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE FindAttribute(int, VARIANT, BOOL, ITextRangeProvider** found) override
    {
        if (!found) return E_POINTER;
        *found = nullptr; // the text has no attributes to find
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE FindText(BSTR sought, BOOL backward, BOOL ignoreCase, ITextRangeProvider** found) override
    {
        if (!found) return E_POINTER;
        *found = nullptr;
        if (!sought) return E_INVALIDARG;
        Field field{field_, {}};
        if (!read(field)) return elementNotAvailable;
        std::u16string within = field.view.text.substr(start_, end_ - start_);
        std::u16string what(reinterpret_cast<const char16_t*>(sought));
        if (what.empty()) return S_OK;
        if (ignoreCase) {
            within = velirad::toLowerCase(within);
            what = velirad::toLowerCase(what);
        }
        const std::size_t at = backward ? within.rfind(what) : within.find(what);
        if (at == std::u16string::npos) return S_OK;
        *found = new (std::nothrow) FieldRange(field_, start_ + at, start_ + at + what.size());
        return *found ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE GetAttributeValue(int, VARIANT* value) override
    {
        if (!value) return E_POINTER;
        *value = VARIANT{};
        // No attribute is told: the reserved value says so.
        IUnknown* notSupported = nullptr;
        if (FAILED(libraries()->notSupportedValue(&notSupported))) return E_FAIL;
        value->vt = VT_UNKNOWN;
        value->punkVal = notSupported;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetBoundingRectangles(SAFEARRAY** rectangles) override;
    HRESULT STDMETHODCALLTYPE GetEnclosingElement(IRawElementProviderSimple** element) override;
    HRESULT STDMETHODCALLTYPE GetText(int maxLength, BSTR* text) override
    {
        if (!text) return E_POINTER;
        *text = nullptr;
        if (maxLength < -1) return E_INVALIDARG;
        Field field{field_, {}};
        if (!read(field)) return elementNotAvailable;
        std::size_t length = end_ - start_;
        if (maxLength >= 0) length = std::min(length, static_cast<std::size_t>(maxLength));
        *text = string(std::u16string_view(field.view.text).substr(start_, length));
        return *text ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE Move(TextUnit unit, int count, int* moved) override
    {
        if (!moved) return E_POINTER;
        *moved = 0;
        Field field{field_, {}};
        if (!read(field)) return elementNotAvailable;
        const std::u16string_view text = field.view.text;
        const bool degenerate = start_ == end_;
        std::size_t position = degenerate ? start_ : unitStart(text, start_, unit);
        // A unit that is not the last one ends before the text's end: a
        // range of one unit moves only onto units there are.
        for (; count > 0 && *moved < count; ++*moved) {
            const std::size_t next = nextStop(text, position, unit);
            if (next == position || (!degenerate && next >= text.size())) break;
            position = next;
        }
        for (; count < 0 && *moved > count; --*moved) {
            const std::size_t previous = previousStop(text, position, unit);
            if (previous == position) break;
            position = previous;
        }
        start_ = position;
        end_ = degenerate ? position : nextStop(text, position, unit);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE MoveEndpointByUnit(TextPatternRangeEndpoint endpoint, TextUnit unit, int count,
                                                 int* moved) override
    {
        if (!moved) return E_POINTER;
        *moved = 0;
        Field field{field_, {}};
        if (!read(field)) return elementNotAvailable;
        const std::u16string_view text = field.view.text;
        std::size_t position = end(endpoint);
        for (; count > 0 && *moved < count; ++*moved) {
            const std::size_t next = nextStop(text, position, unit);
            if (next == position) break;
            position = next;
        }
        for (; count < 0 && *moved > count; --*moved) {
            const std::size_t previous = previousStop(text, position, unit);
            if (previous == position) break;
            position = previous;
        }
        place(endpoint, position);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE MoveEndpointByRange(TextPatternRangeEndpoint endpoint, ITextRangeProvider* target,
                                                  TextPatternRangeEndpoint targetEndpoint) override
    {
        const FieldRange* other = of(target);
        if (!other || other->field_ != field_) return E_INVALIDARG;
        place(endpoint, other->end(targetEndpoint));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Select() override
    {
        Field field{field_, {}};
        if (!read(field)) return elementNotAvailable;
        SendMessageW(field_, EM_SETSEL, static_cast<WPARAM>(start_), static_cast<LPARAM>(end_));
        return S_OK;
    }
    // One selection only.
    HRESULT STDMETHODCALLTYPE AddToSelection() override { return invalidOperation; }
    HRESULT STDMETHODCALLTYPE RemoveFromSelection() override { return invalidOperation; }
    // The field scrolls to its caret alone, as the edit box does.
    HRESULT STDMETHODCALLTYPE ScrollIntoView(BOOL) override { return IsWindow(field_) ? S_OK : elementNotAvailable; }
    HRESULT STDMETHODCALLTYPE GetChildren(SAFEARRAY** children) override
    {
        if (!children) return E_POINTER;
        *children = libraries()->createVector(VT_UNKNOWN, 0, 0);
        return *children ? S_OK : E_OUTOFMEMORY;
    }

private:
    static const FieldRange* of(ITextRangeProvider* range)
    {
        // Only ranges of this provider are ever handed to it.
        return dynamic_cast<const FieldRange*>(range);
    }
    std::size_t end(TextPatternRangeEndpoint endpoint) const
    {
        return endpoint == TextPatternRangeEndpoint_Start ? start_ : end_;
    }
    // An end moved past the other takes the other with it.
    void place(TextPatternRangeEndpoint endpoint, std::size_t position)
    {
        if (endpoint == TextPatternRangeEndpoint_Start) {
            start_ = position;
            end_ = std::max(end_, position);
        } else {
            end_ = position;
            start_ = std::min(start_, position);
        }
    }
    // Reads the field, and keeps the ends inside its text.
    bool read(Field& field)
    {
        if (!field.read()) return false;
        const std::u16string_view text = field.view.text;
        const auto keep = [&](std::size_t position) {
            position = std::min(position, text.size());
            return velirad::utf16::splitsAPair(text, position) ? position - 1 : position;
        };
        start_ = keep(start_);
        end_ = std::max(start_, keep(end_));
        return true;
    }

    HWND field_;
    std::size_t start_;
    std::size_t end_;
};

class FieldProvider final
    : public com_object::ReferenceCounted<IRawElementProviderSimple, IValueProvider, ITextProvider> {
public:
    explicit FieldProvider(HWND field) : field_(field) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (id == IID_IUnknown || id == IID_IRawElementProviderSimple) *object = static_cast<IRawElementProviderSimple*>(this);
        else if (id == valueProviderId) *object = static_cast<IValueProvider*>(this);
        else if (id == textProviderId) *object = static_cast<ITextProvider*>(this);
        else return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    // IRawElementProviderSimple
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override
    {
        if (!options) return E_POINTER;
        *options = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override
    {
        if (!provider) return E_POINTER;
        *provider = nullptr;
        if (!IsWindow(field_)) return elementNotAvailable;
        if (pattern == valuePatternId) *provider = static_cast<IValueProvider*>(this);
        else if (pattern == textPatternId) *provider = static_cast<ITextProvider*>(this);
        else return S_OK;
        AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override
    {
        if (!value) return E_POINTER;
        *value = VARIANT{};
        Field field{field_, {}};
        if (!field.read()) return elementNotAvailable;
        switch (property) {
        case controlTypePropertyId:
            value->vt = VT_I4;
            value->lVal = editControlTypeId;
            break;
        case namePropertyId:
            value->vt = VT_BSTR;
            value->bstrVal = string(std::u16string_view(reinterpret_cast<const char16_t*>(field.view.name.data()),
                                                        field.view.name.size()));
            break;
        case hasKeyboardFocusPropertyId:
            value->vt = VT_BOOL;
            value->boolVal = GetFocus() == field_ ? VARIANT_TRUE : VARIANT_FALSE;
            break;
        case isKeyboardFocusablePropertyId:
        case isValuePatternAvailablePropertyId:
        case isTextPatternAvailablePropertyId:
            value->vt = VT_BOOL;
            value->boolVal = VARIANT_TRUE;
            break;
        default: break; // the window's host provider gives the rest
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override
    {
        if (!host) return E_POINTER;
        *host = nullptr;
        if (!IsWindow(field_)) return elementNotAvailable;
        return libraries()->hostProviderFromHwnd(field_, host);
    }

    // IValueProvider: a write is typed over the whole text, so the field
    // raises its change and can undo it, as after the user's typing.
    HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR text) override
    {
        if (!text) return E_INVALIDARG;
        if (!IsWindow(field_)) return elementNotAvailable;
        if (!IsWindowEnabled(field_)) return elementNotEnabled;
        SendMessageW(field_, EM_SETSEL, 0, -1);
        SendMessageW(field_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Value(BSTR* text) override
    {
        if (!text) return E_POINTER;
        *text = nullptr;
        Field field{field_, {}};
        if (!field.read()) return elementNotAvailable;
        *text = string(field.view.text);
        return *text ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) override
    {
        if (!readOnly) return E_POINTER;
        if (!IsWindow(field_)) return elementNotAvailable;
        *readOnly = FALSE;
        return S_OK;
    }

    // ITextProvider
    HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY** ranges) override
    {
        Field field{field_, {}};
        if (!field.read()) return elementNotAvailable;
        // Without a selection, an empty range at the caret.
        return oneRange(std::min(field.view.anchor, field.view.caret), std::max(field.view.anchor, field.view.caret),
                        ranges);
    }
    HRESULT STDMETHODCALLTYPE GetVisibleRanges(SAFEARRAY** ranges) override
    {
        Field field{field_, {}};
        if (!field.read()) return elementNotAvailable;
        return oneRange(field.view.firstShown, field.view.shownEnd, ranges);
    }
    HRESULT STDMETHODCALLTYPE RangeFromChild(IRawElementProviderSimple*, ITextRangeProvider** range) override
    {
        if (range) *range = nullptr;
        return E_INVALIDARG; // the text has no embedded objects
    }
    HRESULT STDMETHODCALLTYPE RangeFromPoint(Point point, ITextRangeProvider** range) override
    {
        if (!range) return E_POINTER;
        *range = nullptr;
        Field field{field_, {}};
        if (!field.read()) return elementNotAvailable;
        POINT at{static_cast<LONG>(point.x), static_cast<LONG>(point.y)};
        ScreenToClient(field_, &at);
        // The shown position nearest the point.
        std::size_t nearest = field.view.firstShown;
        int nearestDistance = INT_MAX;
        for (std::size_t position = field.view.firstShown; position <= field.view.shownEnd;
             position = velirad::utf16::nextCharacter(field.view.text, position)) {
            const int left = field_window::positionLeft(field_, position);
            if (left >= 0 && std::abs(left - at.x) < nearestDistance) {
                nearestDistance = std::abs(left - at.x);
                nearest = position;
            }
            if (position == field.view.text.size()) break;
        }
        *range = new (std::nothrow) FieldRange(field_, nearest, nearest);
        return *range ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_DocumentRange(ITextRangeProvider** range) override
    {
        if (!range) return E_POINTER;
        *range = nullptr;
        Field field{field_, {}};
        if (!field.read()) return elementNotAvailable;
        *range = new (std::nothrow) FieldRange(field_, 0, field.view.text.size());
        return *range ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_SupportedTextSelection(SupportedTextSelection* supported) override
    {
        if (!supported) return E_POINTER;
        *supported = SupportedTextSelection_Single;
        return S_OK;
    }

private:
    HRESULT oneRange(std::size_t start, std::size_t end, SAFEARRAY** ranges)
    {
        if (!ranges) return E_POINTER;
        *ranges = libraries()->createVector(VT_UNKNOWN, 0, 1);
        if (!*ranges) return E_OUTOFMEMORY;
        auto* range = new (std::nothrow) FieldRange(field_, start, end);
        LONG index = 0;
        const HRESULT put = range ? libraries()->putElement(*ranges, &index, static_cast<IUnknown*>(range)) : E_OUTOFMEMORY;
        if (range) range->Release(); // the array holds its own reference
        return put;
    }

    HWND field_;
};

HRESULT FieldRange::GetBoundingRectangles(SAFEARRAY** rectangles)
{
    if (!rectangles) return E_POINTER;
    *rectangles = nullptr;
    Field field{field_, {}};
    if (!read(field)) return elementNotAvailable;
    // What shows of the range: one rectangle on the one line, none for an
    // empty range or one that is scrolled out of view.
    const std::size_t from = std::max(start_, field.view.firstShown), to = std::min(end_, field.view.shownEnd);
    std::vector<double> corners;
    if (from < to) {
        RECT client{};
        GetClientRect(field_, &client);
        const int left = field_window::positionLeft(field_, from);
        int right = field_window::positionLeft(field_, to);
        if (right < 0) right = client.right; // the last character shows in part
        POINT topLeft{left, client.top + 1};
        ClientToScreen(field_, &topLeft);
        corners = {static_cast<double>(topLeft.x), static_cast<double>(topLeft.y), static_cast<double>(right - left),
                   static_cast<double>(std::min<LONG>(field.view.lineHeight, client.bottom - client.top))};
    }
    *rectangles = libraries()->createVector(VT_R8, 0, static_cast<ULONG>(corners.size()));
    if (!*rectangles) return E_OUTOFMEMORY;
    for (LONG i = 0; i < static_cast<LONG>(corners.size()); ++i) {
        const HRESULT put = libraries()->putElement(*rectangles, &i, &corners[static_cast<std::size_t>(i)]);
        if (FAILED(put)) return put;
    }
    return S_OK;
}

HRESULT FieldRange::GetEnclosingElement(IRawElementProviderSimple** element)
{
    if (!element) return E_POINTER;
    *element = IsWindow(field_) ? new (std::nothrow) FieldProvider(field_) : nullptr;
    return *element ? S_OK : elementNotAvailable;
}

// The libraries, if a client has ever asked and one listens now.
const Libraries* listening()
{
    const Libraries* loaded = libraries(false);
    return loaded && loaded->clientsAreListening() ? loaded : nullptr;
}

void raise(HWND field, EventId event)
{
    const Libraries* loaded = listening();
    if (!loaded) return;
    FieldProvider* provider = new (std::nothrow) FieldProvider(field);
    if (!provider) return;
    loaded->raiseAutomationEvent(provider, event);
    provider->Release();
}

} // namespace
} // namespace automation

namespace field_automation {

using namespace automation;

IRawElementProviderSimple* provider(HWND field)
{
    if (!libraries()) return nullptr;
    return new (std::nothrow) FieldProvider(field);
}

LRESULT answer(HWND field, WPARAM wParam, LPARAM lParam)
{
    IRawElementProviderSimple* given = provider(field);
    if (!given) return 0;
    const LRESULT answered = libraries()->returnRawElementProvider(field, wParam, lParam, given);
    given->Release();
    return answered;
}

void textChanged(HWND field, const std::u16string& text)
{
    const Libraries* loaded = listening();
    if (!loaded) return;
    FieldProvider* provider = new (std::nothrow) FieldProvider(field);
    if (!provider) return;
    loaded->raiseAutomationEvent(provider, textChangedEventId);
    VARIANT before{};
    VARIANT now{};
    now.vt = VT_BSTR;
    now.bstrVal = string(text);
    loaded->raisePropertyChangedEvent(provider, valueValuePropertyId, before, now);
    loaded->freeString(now.bstrVal);
    provider->Release();
}

void selectionChanged(HWND field) { raise(field, textSelectionChangedEventId); }

void focused(HWND field) { raise(field, automationFocusChangedEventId); }

void windowGone(HWND field)
{
    // UI Automation lets go of what it holds of the window.
    if (const Libraries* loaded = libraries(false)) loaded->returnRawElementProvider(field, 0, 0, nullptr);
}

} // namespace field_automation
