// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fields as a screen reader finds them through UI Automation's client,
// in another process: Velirad.exe started, each field asked for through
// CUIAutomation (its name, control type, Value and Text patterns, the
// selection, ranges moved by character and word, what shows of them), the
// focused element, a value set, and the events a reader listens for.
// Prints a line a check, and what the client lacks; exits 0 if every check
// held, 1 if one failed, 77 (skipped) where there is no client to ask.
//   velirad_automation_client.exe PROGRAM.exe
#include "calc/fields/field_set.h"
#include "tests/windows_driver/automation_client_declarations.h"
#include "tests/windows_driver/program_window.h"
#include "win/control_ids.h"
#include "win/platform/wide_text.h"
#include "window_rules/window_layout.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

namespace {

namespace uia = uia_client;
namespace layout = velirad::layout;

constexpr int skipped = 77;

// A COM pointer released as it goes.
template <typename Interface>
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { reset(); }
    void reset()
    {
        if (pointer_) pointer_->Release();
        pointer_ = nullptr;
    }
    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }
    Interface** out()
    {
        reset();
        return &pointer_;
    }
    void** any() { return reinterpret_cast<void**>(out()); }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    Interface* pointer_ = nullptr;
};

std::wstring taken(BSTR text)
{
    std::wstring kept = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return kept;
}

std::string hex(HRESULT result)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(result));
    return text;
}

// The checks' outcomes, printed as they come.
struct Report {
    int failed = 0;
    void check(bool held, const std::string& what, const std::string& found = {})
    {
        if (!held) ++failed;
        std::printf("%-4s %s%s\n", held ? "ok" : "FAILED", what.c_str(), found.empty() ? "" : (": " + found).c_str());
        std::fflush(stdout);
    }
    // What this client does not offer, so that it is not checked.
    static void lacks(const std::string& what)
    {
        std::printf("NOT CHECKED, the client lacks it: %s\n", what.c_str());
        std::fflush(stdout);
    }
};

std::string quoted(const std::wstring& text) { return "\"" + wide_text::toUtf8(text) + "\""; }

// A handler of each kind, counting what reaches it from the field watched
// and, for the focus, from the system's own button beside it. Never
// destroyed through an interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class Events final : public uia::EventHandler, public uia::FocusChangedEventHandler,
                     public uia::PropertyChangedEventHandler {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object) return E_POINTER;
        if (id == IID_IUnknown || id == uia::eventHandlerId) *object = static_cast<uia::EventHandler*>(this);
        else if (id == uia::focusHandlerId) *object = static_cast<uia::FocusChangedEventHandler*>(this);
        else if (id == uia::propertyHandlerId) *object = static_cast<uia::PropertyChangedEventHandler*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    // Lives on the check's stack, after every handler has been removed.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE HandleAutomationEvent(uia::Element* sender, int event) override
    {
        if (from(sender, watched)) {
            if (event == uia::textChangedEvent) ++textChanged;
            if (event == uia::textSelectionChangedEvent) ++selectionChanged;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(uia::Element* sender) override
    {
        if (from(sender, watched)) ++focused;
        if (from(sender, button)) ++buttonFocused;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HandlePropertyChangedEvent(uia::Element* sender, int property, VARIANT value) override
    {
        if (from(sender, watched) && property == uia::valueProperty && value.vt == VT_BSTR) ++valueChanged;
        return S_OK;
    }

    std::atomic<HWND> watched{nullptr}, button{nullptr};
    std::atomic<int> textChanged{0}, selectionChanged{0}, focused{0}, buttonFocused{0}, valueChanged{0};

private:
    static bool from(uia::Element* sender, HWND window)
    {
        HWND native = nullptr;
        return sender && SUCCEEDED(sender->get_CurrentNativeWindowHandle(&native)) && native == window;
    }
};
#pragma GCC diagnostic pop

// Wine's version, or nothing on Windows.
std::string wineVersion()
{
    using Version = const char*(CDECL*)();
    const auto version = reinterpret_cast<Version>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")));
    return version ? version() : "";
}

template <typename Pattern>
HRESULT pattern(uia::Element* element, int id, const IID& patternInterface, Held<Pattern>& found)
{
    Held<IUnknown> object;
    const HRESULT result = element->GetCurrentPattern(id, object.out());
    if (FAILED(result)) return result;
    if (!object) return E_NOINTERFACE;
    return object->QueryInterface(patternInterface, found.any());
}

std::wstring text(uia::TextRange* range)
{
    BSTR text = nullptr;
    return SUCCEEDED(range->GetText(-1, &text)) ? taken(text) : L"(no text)";
}

// The texts of the selection's ranges, joined by "|".
std::wstring selection(uia::TextPattern* pattern)
{
    Held<uia::TextRangeArray> ranges;
    int length = 0;
    if (FAILED(pattern->GetSelection(ranges.out())) || !ranges || FAILED(ranges->get_Length(&length)))
        return L"(no selection)";
    std::wstring texts;
    for (int i = 0; i < length; ++i) {
        Held<uia::TextRange> range;
        if (SUCCEEDED(ranges->GetElement(i, range.out())) && range) texts += (i ? L"|" : L"") + text(range.get());
    }
    return length == 0 ? L"(no range)" : texts;
}

std::wstring property(uia::Element* element, int id)
{
    VARIANT value{};
    if (FAILED(element->GetCurrentPropertyValueEx(id, FALSE, &value)) || value.vt != VT_BSTR) return {};
    return taken(value.bstrVal);
}

class Client {
public:
    Client(ProgramWindow& program, uia::Automation* automation, Report& report)
        : program_(program), automation_(automation), report_(report), wine_(wineVersion())
    {
    }

    HWND field(std::string_view name) const { return program_.control(controls::fieldId(name)); }

    // Every field: served by a provider of its own on the server side, which
    // NVDA asks before it uses UI Automation in a window of a class it does
    // not know; its name, control type, value and text.
    void everyField()
    {
        using HasServerSideProvider = BOOL(WINAPI*)(HWND);
        const auto hasServerSideProvider = reinterpret_cast<HasServerSideProvider>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleW(L"uiautomationcore.dll"), "UiaHasServerSideProvider")));
        for (const velirad::FieldStartup& startup : velirad::fieldStartupTexts) {
            const std::string name(startup.name);
            HWND window = field(startup.name);
            report_.check(hasServerSideProvider && hasServerSideProvider(window), name + ": a server-side provider");
            Held<uia::Element> found;
            if (!element(window, found, name)) continue;
            BSTR spoken = nullptr;
            int type = 0;
            const std::wstring named = SUCCEEDED(found->get_CurrentName(&spoken)) ? taken(spoken) : L"";
            found->get_CurrentControlType(&type);
            // The provider the client took: the program's, not an MSAA proxy over the field's MSAA object.
            const std::wstring provider = property(found.get(), providerDescriptionProperty);
            report_.check(named == wide_text::toWide(layout::spokenName(startup.name)) && type == uia::editControlType
                              && !provider.empty() && provider.find(L"MSAA Proxy") == std::wstring::npos,
                          name + ": its caption as its name, an Edit, the program's provider",
                          quoted(named) + ", type " + std::to_string(type) + ", " + wide_text::toUtf8(provider));
            patterns(found.get(), name, program_.text(controls::fieldId(startup.name)));
        }
    }

    // The focus as the client sees it, and the focus event, after the
    // keyboard's focus has gone to the button and then to a field.
    void focus(Events& events)
    {
        HWND kpp1 = field("kpp1"), dvig = field("dvig"), button = program_.control(controls::button1);
        events.watched = kpp1;
        events.button = button;
        const HRESULT added = automation_->AddFocusChangedEventHandler(nullptr, &events);
        program_.focus(button);
        program_.focus(kpp1);
        waitFor([&] { return events.focused > 0; }, 3000);
        const bool kpp1Focused = keyboardFocus(kpp1), dvigFocused = keyboardFocus(dvig);
        report_.check(kpp1Focused && !dvigFocused, "the focused field has the keyboard focus, the field left has not",
                      std::string("kpp1 ") + (kpp1Focused ? "has" : "has not") + ", dvig " + (dvigFocused ? "has" : "has not")
                          + ", the program's focus in control " + std::to_string(program_.focusedId()));
        Held<uia::Element> focused;
        HWND focusedWindow = nullptr;
        if (SUCCEEDED(automation_->GetFocusedElement(focused.out())) && focused)
            focused->get_CurrentNativeWindowHandle(&focusedWindow);
        if (focusedWindow == kpp1) report_.check(true, "the focused element is the field");
        else if (!wine_.empty()) Report::lacks("the focused element (Wine " + wine_ + " gives another window's)");
        else report_.check(false, "the focused element is the field");
        if (FAILED(added)) Report::lacks("focus events (" + hex(added) + ")");
        else if (events.focused > 0) report_.check(true, "a focus event from the field");
        // The system's button tells its focus by the platform's own means.
        else if (events.buttonFocused == 0) Report::lacks("focus events (none came, not even the system's button's)");
        else report_.check(false, "a focus event from the field", "the button's came, the field's did not");
    }

    // A digit typed and the caret moved in the focused field: the text
    // changed, value changed and selection changed events.
    void edits(Events& events)
    {
        HWND kpp1 = field("kpp1");
        Held<uia::Element> found;
        if (!element(kpp1, found, "kpp1")) return;
        int properties[] = {uia::valueProperty};
        const HRESULT added[] = {
            automation_->AddAutomationEventHandler(uia::textChangedEvent, found.get(), uia::treeScopeElement, nullptr, &events),
            automation_->AddAutomationEventHandler(uia::textSelectionChangedEvent, found.get(), uia::treeScopeElement,
                                                   nullptr, &events),
            automation_->AddPropertyChangedEventHandlerNativeArray(found.get(), uia::treeScopeElement, nullptr, &events,
                                                                   properties, 1),
        };
        program_.key(VK_END);
        program_.type(L"5");
        program_.key(VK_LEFT);
        waitFor([&] { return events.textChanged > 0 && events.valueChanged > 0 && events.selectionChanged > 0; }, 3000);
        const char* names[] = {"text changed", "text selection changed", "value property changed"};
        const int counts[] = {events.textChanged, events.selectionChanged, events.valueChanged};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string what = std::string("a ") + names[i] + " event from the field";
            if (counts[i] > 0) report_.check(true, what, std::to_string(counts[i]));
            else if (FAILED(added[i])) Report::lacks(std::string(names[i]) + " events (" + hex(added[i]) + ")");
            // Wine delivers no event of a provider across processes (the
            // platform offers nothing else that raises them to compare with).
            else if (!wine_.empty()) Report::lacks(std::string(names[i]) + " events (none came under Wine " + wine_ + ")");
            else report_.check(false, what);
        }
        patterns(found.get(), "kpp1 after a digit typed", program_.text(controls::fieldId("kpp1")));
    }

    // A value set through the Value pattern is typed into the field: the
    // field shows it and the speeds follow; ranges move by word over it,
    // and one selected is the field's selection.
    void setValue()
    {
        Held<uia::Element> found;
        Held<uia::ValuePattern> value;
        Held<uia::TextPattern> textPattern;
        if (!element(field("kpp1"), found, "kpp1")) return;
        if (FAILED(pattern(found.get(), uia::valuePattern, uia::valuePatternId, value))
            || FAILED(pattern(found.get(), uia::textPattern, uia::textPatternId, textPattern)))
            return; // said by patterns()
        const std::wstring speedBefore = program_.text(controls::fieldId("Edit1"));
        BSTR typed = SysAllocString(L"12 345");
        const HRESULT set = value->SetValue(typed);
        SysFreeString(typed);
        program_.settle();
        report_.check(SUCCEEDED(set) && program_.text(controls::fieldId("kpp1")) == L"12 345"
                          && program_.text(controls::fieldId("Edit1")) != speedBefore,
                      "SetValue is typed into the field and the speeds follow",
                      hex(set) + ", " + quoted(program_.text(controls::fieldId("kpp1"))) + ", I "
                          + quoted(program_.text(controls::fieldId("Edit1"))));
        Held<uia::TextRange> document, word;
        int moved = 0;
        const bool ranged = SUCCEEDED(textPattern->get_DocumentRange(document.out())) && document
            && SUCCEEDED(document->Clone(word.out())) && word
            && SUCCEEDED(word->MoveEndpointByUnit(uia::endEndpoint, uia::characterUnit, -6, &moved))
            && SUCCEEDED(word->ExpandToEnclosingUnit(uia::wordUnit));
        const std::wstring first = ranged ? text(word.get()) : L"";
        const bool next = ranged && SUCCEEDED(word->Move(uia::wordUnit, 1, &moved)) && moved == 1;
        report_.check(ranged && first == L"12 " && next && text(word.get()) == L"345",
                      "ranges expanded and moved by word", quoted(first) + ", then " + quoted(ranged ? text(word.get()) : L""));
        const bool selected = ranged && SUCCEEDED(word->Select());
        program_.settle();
        const auto [start, end] = program_.selection(field("kpp1"));
        report_.check(selected && start == 3 && end == 6 && selection(textPattern.get()) == L"345",
                      "a range selected is the field's selection",
                      std::to_string(start) + " to " + std::to_string(end) + ", " + quoted(selection(textPattern.get())));
    }

    int failed() const { return report_.failed; }

private:
    static constexpr int hasKeyboardFocusProperty = 30008;
    static constexpr int providerDescriptionProperty = 30107;

    // Through the property: Wine 10's get_CurrentHasKeyboardFocus is a stub.
    bool keyboardFocus(HWND window) const
    {
        Held<uia::Element> found;
        VARIANT value{};
        return element(window, found, "the focus") && SUCCEEDED(found->GetCurrentPropertyValueEx(hasKeyboardFocusProperty, FALSE, &value))
            && value.vt == VT_BOOL && value.boolVal == VARIANT_TRUE;
    }

    bool element(HWND window, Held<uia::Element>& found, const std::string& what) const
    {
        const HRESULT result = automation_->ElementFromHandle(window, found.out());
        if (FAILED(result) || !found) report_.check(false, what + ": ElementFromHandle", hex(result));
        return SUCCEEDED(result) && found;
    }

    // The Value and Text patterns agree with the field's text; said once if
    // the client has no patterns at all.
    void patterns(uia::Element* element, const std::string& name, const std::wstring& shown)
    {
        Held<uia::ValuePattern> value;
        Held<uia::TextPattern> textPattern;
        const HRESULT asked = pattern(element, uia::valuePattern, uia::valuePatternId, value);
        if (asked == E_NOTIMPL) {
            if (!patternsLackSaid_)
                Report::lacks("control patterns (GetCurrentPattern answers E_NOTIMPL): no value, text, selection, "
                              "ranges or SetValue");
            patternsLackSaid_ = true;
            return;
        }
        BSTR current = nullptr;
        BOOL readOnly = TRUE;
        const std::wstring valueText = SUCCEEDED(asked) && SUCCEEDED(value->get_CurrentValue(&current)) ? taken(current)
                                                                                                        : L"(none)";
        if (SUCCEEDED(asked)) value->get_CurrentIsReadOnly(&readOnly);
        std::wstring document = L"(none)";
        const HRESULT textAsked = pattern(element, uia::textPattern, uia::textPatternId, textPattern);
        Held<uia::TextRange> range;
        if (SUCCEEDED(textAsked) && SUCCEEDED(textPattern->get_DocumentRange(range.out())) && range)
            document = text(range.get());
        report_.check(valueText == shown && !readOnly && document == shown,
                      name + ": the Value and Text patterns' text",
                      quoted(valueText) + (readOnly ? " read-only" : "") + ", document " + quoted(document));
    }

    ProgramWindow& program_;
    uia::Automation* automation_;
    Report& report_;
    std::string wine_;
    bool patternsLackSaid_ = false;
};

int run(const std::wstring& programPath)
{
    Held<uia::Automation> automation;
    const HRESULT created = CoCreateInstance(uia::automationClass, nullptr, CLSCTX_INPROC_SERVER, uia::automationId,
                                             automation.any());
    const std::string wine = wineVersion();
    if (FAILED(created) || !automation) {
        std::printf("skipped: no UI Automation client here%s (CoCreateInstance of CUIAutomation: %s)\n",
                    wine.empty() ? "" : (", Wine " + wine).c_str(), hex(created).c_str());
        return skipped;
    }
    std::printf("UI Automation's client of %s\n", wine.empty() ? "Windows" : ("Wine " + wine).c_str());
    ProgramWindow program;
    if (!program.start(programPath)) {
        std::printf("the program did not start: %s\n", program.startFailure().c_str());
        return 1;
    }
    Report report;
    {
        Client client(program, automation.get(), report);
        Events events;
        client.everyField();
        client.focus(events);
        client.edits(events);
        client.setValue();
        automation->RemoveAllEventHandlers();
    }
    const int code = program.close();
    report.check(code == 0, "the program ends with 0", std::to_string(code));
    return report.failed ? 1 : 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::printf("usage: velirad_automation_client.exe PROGRAM.exe\n");
        return 2;
    }
    // Another process's windows' places as they are.
    SetProcessDPIAware();
    // A screen reader's client runs in the multithreaded apartment, where
    // events come on the client's own threads.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const int code = run(argv[1]);
    CoUninitialize();
    return code;
}
