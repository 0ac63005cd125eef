// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fields' UI Automation provider, called in process as UI Automation's
// core calls it for a client: the main window's sixteen fields, made as
// the program makes them, read through the provider before and after edits.
#include "win/field/automation_declarations.h"
#include "win/field/field_automation.h"
#include "win/field/field_window.h"
#include "window_rules/window_layout.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <string>
#include <vector>

// Inside the namespace of the declarations, as the provider is.
namespace automation {
namespace {

// UTF-16 never takes more units than UTF-8 takes bytes, so a buffer of the byte count is enough
// and is then cut to what was written: "ГАЗ" is 6 bytes and 3 units. The length is passed because
// a string_view need not end in a null.
std::wstring wide(std::string_view utf8)
{
    std::wstring text(utf8.size(), L'\0');
    text.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                             text.data(), static_cast<int>(text.size()))));
    return text;
}

// Takes over the BSTR and frees it, so the caller must not use it again. A null BSTR gives an
// empty text, and the length comes from the BSTR itself, not from a search for a null.
std::wstring taken(BSTR text)
{
    std::wstring kept = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return kept;
}

// A COM pointer released as it goes.
template <typename Interface>
struct Held {
    Interface* pointer = nullptr;
    Held() = default;
    // Takes over a reference the caller already owns: there is no AddRef here, yet the destructor
    // releases.
    explicit Held(Interface* given) : pointer(given) {}
    // A copy would release the same reference a second time.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held()
    {
        if (pointer) pointer->Release();
    }
    Interface* operator->() const { return pointer; }
    // For calls that return an interface through a pointer. What was held is overwritten without a
    // release, so this is for a Held that is still empty.
    Interface** out() { return &pointer; }
};

// The parent window's side of the fixture: its fields in the order of the layout, and a count of
// the change notices they send. The window keeps this object's address in its user data, so the
// object must stay in place as long as the window lives.
struct Fields {
    HWND parent = nullptr;
    std::vector<std::pair<std::string_view, HWND>> fields;
    int changes = 0;

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // A control's notice has its code in the high word of wParam and its id in the low word;
        // the id is ignored, so one counter serves all the fields.
        if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
            // The user data is zero until SetUp stores the address, and messages already arrive
            // while the window is being created.
            if (auto* self = reinterpret_cast<Fields*>(GetWindowLongPtrW(window, GWLP_USERDATA))) ++self->changes;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
};

class FieldAutomation : public testing::Test {
protected:
    // Runs once before the suite's tests: the window classes belong to the process and need
    // registering a single time, while the windows are made anew for each test.
    static void SetUpTestSuite()
    {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        field_window::registerClass(instance);
        WNDCLASSW parentClass{};
        parentClass.lpfnWndProc = &Fields::procedure;
        parentClass.hInstance = instance;
        parentClass.lpszClassName = L"FieldAutomationTestParent";
        RegisterClassW(&parentClass);
    }

    void SetUp() override
    {
        window.parent = CreateWindowExW(0, L"FieldAutomationTestParent", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                                        400, 400, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(window.parent, nullptr);
        SetWindowLongPtrW(window.parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&window));
        int id = 100;
        for (const velirad::layout::Control& control : velirad::layout::mainWindowControls) {
            if (control.kind != velirad::layout::Kind::Field) continue;
            // Each field starts with the text "1", which setValueIsATypedEdit expects an undo to
            // bring back.
            HWND field = CreateWindowExW(WS_EX_CLIENTEDGE, field_window::className, L"1", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                         control.rect.x, control.rect.y, control.rect.width, control.rect.height,
                                         window.parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)),
                                         GetModuleHandleW(nullptr), nullptr);
            ASSERT_NE(field, nullptr);
            SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
            // The name is set from the same table the tests later compare with, so the check is
            // that it passes through the provider unchanged.
            field_window::setSpokenName(field, wide(velirad::layout::spokenName(control.name)));
            window.fields.emplace_back(control.name, field);
        }
        // A field added to the layout or taken from it stops every test here until this number is
        // changed too.
        ASSERT_EQ(window.fields.size(), 16u);
    }
    // Destroying the parent destroys its child fields with it. The Fields object is a member of
    // the fixture, so it is still there for messages sent meanwhile.
    void TearDown() override { DestroyWindow(window.parent); }

    // The window of the field with this name in the layout, or null if there is none.
    HWND field(std::string_view name) const
    {
        for (const auto& [each, handle] : window.fields)
            if (each == name) return handle;
        return nullptr;
    }
    static std::wstring text(HWND field)
    {
        // The count given to GetWindowTextW includes the closing null, hence one more than the
        // length; the result is then cut to the characters copied. For "6.55" the buffer has 5 and
        // the text keeps 4.
        std::wstring shown(static_cast<std::size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
        shown.resize(static_cast<std::size_t>(GetWindowTextW(field, shown.data(), static_cast<int>(shown.size()))));
        return shown;
    }

    Fields window;
};

// The provider's patterns, each held.
struct Patterns {
    Held<IRawElementProviderSimple> element;
    Held<IValueProvider> value;
    Held<ITextProvider> text;

    // Asks the provider for its Value and Text patterns. Whatever is not given stays null instead
    // of failing here, so tests assert the pointers before they use them.
    explicit Patterns(HWND field) : element(field_automation::provider(field))
    {
        if (!element.pointer) return;
        IUnknown* pattern = nullptr;
        if (SUCCEEDED(element->GetPatternProvider(valuePatternId, &pattern)) && pattern) {
            // The pattern comes as a plain IUnknown. QueryInterface adds a reference of its own
            // for the Held, so the one received is released right after.
            pattern->QueryInterface(valueProviderId, reinterpret_cast<void**>(value.out()));
            pattern->Release();
        }
        // Cleared so that the pointer just released cannot be taken for a new answer if the next
        // call writes none.
        pattern = nullptr;
        if (SUCCEEDED(element->GetPatternProvider(textPatternId, &pattern)) && pattern) {
            pattern->QueryInterface(textProviderId, reinterpret_cast<void**>(text.out()));
            pattern->Release();
        }
    }
    // A failed call gives a text that no test expects, so it shows up as a difference. The Value
    // pattern must be there.
    std::wstring value_() const
    {
        BSTR got = nullptr;
        return SUCCEEDED(value->get_Value(&got)) ? taken(got) : L"<failed>";
    }
};

// A maxLength of -1 asks for the whole text; a failure gives a text of its own, distinct from the
// empty text of an empty range.
std::wstring textOf(ITextRangeProvider* range, int maxLength = -1)
{
    BSTR got = nullptr;
    return SUCCEEDED(range->GetText(maxLength, &got)) ? taken(got) : L"<failed>";
}

// The one range of an array of ranges, held.
ITextRangeProvider* onlyRange(SAFEARRAY* ranges)
{
    ITextRangeProvider* range = nullptr;
    LONG upper = -1;
    // An upper bound of 0 means exactly one element in an array that counts from 0. An empty array
    // or a longer one gives null, which the callers assert against.
    if (ranges && SUCCEEDED(SafeArrayGetUBound(ranges, 1, &upper)) && upper == 0) {
        LONG index = 0;
        IUnknown* element = nullptr;
        // SafeArrayGetElement hands out a reference of its own, released below once the range
        // interface has been asked for.
        if (SUCCEEDED(SafeArrayGetElement(ranges, &index, &element)) && element) {
            element->QueryInterface(textRangeProviderId, reinterpret_cast<void**>(&range));
            element->Release();
        }
    }
    // Destroying the array releases the references it holds; the range returned lives on by the
    // one from QueryInterface, which the caller must release.
    if (ranges) SafeArrayDestroy(ranges);
    return range;
}

// The numbers as UI Automation lays them out, four to a rectangle: left, top, width, height. A
// failure gives the single value -1, which is neither empty nor a whole rectangle, so it passes
// for neither answer the tests look for.
std::vector<double> rectangles(ITextRangeProvider* range)
{
    SAFEARRAY* corners = nullptr;
    std::vector<double> values;
    if (FAILED(range->GetBoundingRectangles(&corners)) || !corners) return {-1};
    LONG upper = -1;
    SafeArrayGetUBound(corners, 1, &upper);
    // An empty array has the upper bound -1, so the loop does not run and the result is empty.
    for (LONG i = 0; i <= upper; ++i) {
        double value = 0;
        SafeArrayGetElement(corners, &i, &value);
        values.push_back(value);
    }
    SafeArrayDestroy(corners);
    return values;
}

TEST_F(FieldAutomation, everyFieldIsAnEditNamedByItsCaptionWithItsTextAsValue)
{
    for (const auto& [name, handle] : window.fields) {
        SCOPED_TRACE(std::string(name));
        SetWindowTextW(handle, L"6.55");
        Patterns field(handle);
        ASSERT_NE(field.element.pointer, nullptr);
        ASSERT_NE(field.value.pointer, nullptr);
        ASSERT_NE(field.text.pointer, nullptr);
        VARIANT got{};
        ASSERT_EQ(field.element->GetPropertyValue(controlTypePropertyId, &got), S_OK);
        EXPECT_EQ(got.vt, VT_I4);
        EXPECT_EQ(got.lVal, editControlTypeId);
        // The VARIANT can be used again without clearing, since the integer it held owns nothing.
        // The BSTR it receives now is freed by taken().
        ASSERT_EQ(field.element->GetPropertyValue(namePropertyId, &got), S_OK);
        ASSERT_EQ(got.vt, VT_BSTR);
        EXPECT_EQ(taken(got.bstrVal), wide(velirad::layout::spokenName(name)));
        ProviderOptions options{};
        ASSERT_EQ(field.element->get_ProviderOptions(&options), S_OK);
        // The options are a set of flags, so the one wanted is tested by itself and others may be
        // set beside it.
        EXPECT_TRUE(options & ProviderOptions_ServerSideProvider);
        Held<IRawElementProviderSimple> host;
        EXPECT_EQ(field.element->get_HostRawElementProvider(host.out()), S_OK);
        EXPECT_NE(host.pointer, nullptr);
        EXPECT_EQ(field.value_(), L"6.55");
        BOOL readOnly = TRUE;
        ASSERT_EQ(field.value->get_IsReadOnly(&readOnly), S_OK);
        EXPECT_FALSE(readOnly);
        Held<ITextRangeProvider> document;
        ASSERT_EQ(field.text->get_DocumentRange(document.out()), S_OK);
        EXPECT_EQ(textOf(document.pointer), L"6.55");
        // With a limit of 2 the text is cut after two characters, not refused.
        EXPECT_EQ(textOf(document.pointer, 2), L"6.");
        SupportedTextSelection supported{};
        field.text->get_SupportedTextSelection(&supported);
        EXPECT_EQ(supported, SupportedTextSelection_Single);
        // UI Automation's core asks the window itself for the provider.
        EXPECT_NE(SendMessageW(handle, WM_GETOBJECT, 0, rootObjectId), 0);
    }
}

// A write through the Value pattern is typed: the parent hears one change,
// and an undo takes it back, as after the user's typing.
TEST_F(FieldAutomation, setValueIsATypedEdit)
{
    for (const auto& [name, handle] : window.fields) {
        SCOPED_TRACE(std::string(name));
        Patterns field(handle);
        ASSERT_NE(field.value.pointer, nullptr);
        // All sixteen fields share the counter, so it starts again from 0 for each.
        window.changes = 0;
        ASSERT_EQ(field.value->SetValue(L"3.5"), S_OK);
        EXPECT_EQ(text(handle), L"3.5");
        EXPECT_EQ(field.value_(), L"3.5");
        // Exactly one: clearing the old text and putting in the new must not be heard as two
        // changes.
        EXPECT_EQ(window.changes, 1);
        SendMessageW(handle, WM_UNDO, 0, 0);
        // A single undo goes straight back to the first text, with no empty text in between.
        EXPECT_EQ(text(handle), L"1");
        // The field has one line: a typed text ends before its line break.
        ASSERT_EQ(field.value->SetValue(L"12\r\n34"), S_OK);
        EXPECT_EQ(text(handle), L"12");
    }
}

// The selection and caret, read as the user edits; the ranges move and
// expand where the caret stops.
TEST_F(FieldAutomation, selectionAndCaretFollowTheEdits)
{
    for (const auto& [name, handle] : window.fields) {
        SCOPED_TRACE(std::string(name));
        SetWindowTextW(handle, L"");
        // Sent character by character as WM_CHAR, so the text comes about by typing and not by
        // being set.
        for (wchar_t typed : std::wstring(L"12 345")) SendMessageW(handle, WM_CHAR, typed, 0);
        Patterns field(handle);
        EXPECT_EQ(field.value_(), L"12 345");
        // Positions lie between characters: from 3 to 5 in "12 345" are the "3" and the "4".
        SendMessageW(handle, EM_SETSEL, 3, 5);
        SAFEARRAY* selection = nullptr;
        ASSERT_EQ(field.text->GetSelection(&selection), S_OK);
        Held<ITextRangeProvider> selected(onlyRange(selection));
        ASSERT_NE(selected.pointer, nullptr);
        EXPECT_EQ(textOf(selected.pointer), L"34");
        // Typed over ("12 95"), the selection is gone: an empty range at the caret.
        SendMessageW(handle, WM_CHAR, L'9', 0);
        selection = nullptr;
        ASSERT_EQ(field.text->GetSelection(&selection), S_OK);
        Held<ITextRangeProvider> caret(onlyRange(selection));
        ASSERT_NE(caret.pointer, nullptr);
        EXPECT_EQ(textOf(caret.pointer), L"");
        int moved = 0;
        // The caret stands at 4 in "12 95", after the typed 9. Moving the end alone by one
        // character makes the range 4 to 5, which is the "5".
        ASSERT_EQ(caret->MoveEndpointByUnit(TextPatternRangeEndpoint_End, TextUnit_Character, 1, &moved), S_OK);
        EXPECT_EQ(moved, 1);
        EXPECT_EQ(textOf(caret.pointer), L"5");
        // Expanding moves both ends out to the word around the range's start: 3 to 5, so the 9
        // before the caret comes in.
        ASSERT_EQ(caret->ExpandToEnclosingUnit(TextUnit_Word), S_OK);
        EXPECT_EQ(textOf(caret.pointer), L"95");
        // One word back is 0 to 3. The space belongs to the word before it, so the text is "12 "
        // with its space.
        ASSERT_EQ(caret->Move(TextUnit_Word, -1, &moved), S_OK);
        EXPECT_EQ(moved, -1);
        EXPECT_EQ(textOf(caret.pointer), L"12 ");
        // The text is one line.
        ASSERT_EQ(caret->ExpandToEnclosingUnit(TextUnit_Line), S_OK);
        EXPECT_EQ(textOf(caret.pointer), L"12 95");
    }
}

// One text, the unit to walk it by, and the pieces expected in order; joined together, the pieces
// give the whole text again.
struct UnitCase {
    const char* name;
    std::wstring text;
    TextUnit unit;
    // The units a range of one, from the text's start, moves through.
    std::vector<std::wstring> units;
};

// Characters keep a surrogate pair whole; words run to where Ctrl+Right
// stops, their spaces with them; larger units are the whole line.
TEST_F(FieldAutomation, rangesMoveByTheUnitsTheCaretStopsAt)
{
    const std::vector<UnitCase> cases = {
        {"characters, a pair among them", L"a\U0001F600b", TextUnit_Character, {L"a", L"\U0001F600", L"b"}},
        {"words and their spaces", L"12 345  6.7", TextUnit_Word, {L"12 ", L"345  ", L"6.7"}},
        {"spaces first", L"  ГАЗ-53", TextUnit_Word, {L"  ", L"ГАЗ-53"}},
        {"a line is the whole text", L"2000 об", TextUnit_Line, {L"2000 об"}},
        {"so is a paragraph", L"2000 об", TextUnit_Paragraph, {L"2000 об"}},
    };
    HWND handle = field("kpp1");
    for (const UnitCase& each : cases) {
        SCOPED_TRACE(each.name);
        SetWindowTextW(handle, each.text.c_str());
        Patterns field(handle);
        Held<ITextRangeProvider> range;
        ASSERT_EQ(field.text->get_DocumentRange(range.out()), S_OK);
        int moved = 0;
        // Moving the end to the range's own start leaves an empty range at position 0, which the
        // next call widens to the first unit.
        ASSERT_EQ(range->MoveEndpointByRange(TextPatternRangeEndpoint_End, range.pointer, TextPatternRangeEndpoint_Start), S_OK);
        ASSERT_EQ(range->ExpandToEnclosingUnit(each.unit), S_OK);
        // The first unit is read before any move. The loop then adds one text for each move that
        // succeeds and stops when the last unit has no next: "12 345  6.7" takes two moves for its
        // three words.
        std::vector<std::wstring> seen{textOf(range.pointer)};
        while (SUCCEEDED(range->Move(each.unit, 1, &moved)) && moved == 1) seen.push_back(textOf(range.pointer));
        EXPECT_EQ(seen, each.units);
        // And back: as many units, to the first.
        ASSERT_EQ(range->Move(each.unit, -100, &moved), S_OK);
        // The move asks for far more than there are units and must report those really passed:
        // from the last of three units to the first is 1 - 3 = -2, and with a single unit it is 0.
        EXPECT_EQ(moved, 1 - static_cast<int>(each.units.size()));
        EXPECT_EQ(textOf(range.pointer), each.units.front());
    }
}

// The rectangles of what shows of a range, on the screen: none of what is
// scrolled away, or of an empty range.
TEST_F(FieldAutomation, boundingRectanglesCoverWhatShows)
{
    HWND handle = field("Edit1");
    RECT screen{};
    GetClientRect(handle, &screen);
    // A RECT is two points, so both corners are turned from client to screen coordinates, the ones
    // the provider's rectangles use.
    MapWindowPoints(handle, nullptr, reinterpret_cast<POINT*>(&screen), 2);
    SetWindowTextW(handle, L"25.28");
    Patterns field(handle);
    Held<ITextRangeProvider> document;
    ASSERT_EQ(field.text->get_DocumentRange(document.out()), S_OK);
    const std::vector<double> whole = rectangles(document.pointer);
    ASSERT_EQ(whole.size(), 4u);
    EXPECT_GE(whole[0], screen.left);
    EXPECT_GE(whole[1], screen.top);
    EXPECT_GT(whole[2], 0);
    // The third and fourth values are a width and a height, so the right and bottom edges are
    // sums.
    EXPECT_LE(whole[0] + whole[2], screen.right);
    EXPECT_GT(whole[3], 0);
    EXPECT_LE(whole[1] + whole[3], screen.bottom);
    int moved = 0;
    Held<ITextRangeProvider> first;
    ASSERT_EQ(document->Clone(first.out()), S_OK);
    // "25.28" has five characters; taking the end back by four leaves the first "2".
    ASSERT_EQ(first->MoveEndpointByUnit(TextPatternRangeEndpoint_End, TextUnit_Character, -4, &moved), S_OK);
    const std::vector<double> one = rectangles(first.pointer);
    ASSERT_EQ(one.size(), 4u);
    // The first character starts where the whole text starts and is narrower than it.
    EXPECT_EQ(one[0], whole[0]);
    EXPECT_LT(one[2], whole[2]);
    ASSERT_EQ(first->MoveEndpointByRange(TextPatternRangeEndpoint_End, first.pointer, TextPatternRangeEndpoint_Start), S_OK);
    EXPECT_TRUE(rectangles(first.pointer).empty());

    // A text longer than the field, the caret at its end: its start is
    // scrolled away, and the visible range ends with the text.
    const std::wstring digits(300, L'7');
    SetWindowTextW(handle, digits.c_str());
    // An empty selection at 300 puts the caret after the last digit.
    SendMessageW(handle, EM_SETSEL, 300, 300);
    SAFEARRAY* visible = nullptr;
    ASSERT_EQ(field.text->GetVisibleRanges(&visible), S_OK);
    Held<ITextRangeProvider> shown(onlyRange(visible));
    ASSERT_NE(shown.pointer, nullptr);
    const std::wstring shownText = textOf(shown.pointer);
    EXPECT_GT(shownText.size(), 0u);
    // Part of the text shows, neither nothing nor all of it: this is what makes the checks of
    // scrolled text below mean something.
    EXPECT_LT(shownText.size(), digits.size());
    Held<ITextRangeProvider> start;
    ASSERT_EQ(field.text->get_DocumentRange(start.out()), S_OK);
    // Taking the end back by 299 of the 300 characters leaves the first digit, which is scrolled
    // out of sight and so has no rectangle.
    ASSERT_EQ(start->MoveEndpointByUnit(TextPatternRangeEndpoint_End, TextUnit_Character, -299, &moved), S_OK);
    EXPECT_TRUE(rectangles(start.pointer).empty());
    Held<ITextRangeProvider> all;
    ASSERT_EQ(field.text->get_DocumentRange(all.out()), S_OK);
    int order = 0;
    // An order of 0 means that both ends are at the same place: the visible range reaches to the
    // end of the text.
    ASSERT_EQ(shown->CompareEndpoints(TextPatternRangeEndpoint_End, all.pointer, TextPatternRangeEndpoint_End, &order), S_OK);
    EXPECT_EQ(order, 0);
    // This narrows the visible range to the character at its start, which must have a rectangle,
    // since it is among those that show.
    ASSERT_EQ(shown->ExpandToEnclosingUnit(TextUnit_Character), S_OK);
    EXPECT_EQ(rectangles(shown.pointer).size(), 4u);
}

// A client that keeps the provider or a range after the window has gone
// is told the element is not there.
TEST_F(FieldAutomation, aProviderOutlivingItsWindowSaysSo)
{
    HWND handle = field("koleso");
    // The patterns and the range are fetched while the window still lives; what is tested is their
    // use afterwards.
    Patterns field(handle);
    Held<ITextRangeProvider> document;
    ASSERT_EQ(field.text->get_DocumentRange(document.out()), S_OK);
    DestroyWindow(handle);
    VARIANT got{};
    // Each call tried below must give this same error, not an empty name or text that a client
    // could take for the field's. The references are released after the window has gone as well,
    // when the test ends.
    EXPECT_EQ(field.element->GetPropertyValue(namePropertyId, &got), elementNotAvailable);
    BSTR value = nullptr;
    EXPECT_EQ(field.value->get_Value(&value), elementNotAvailable);
    // A write is refused like a read, so the client learns that its text went nowhere.
    EXPECT_EQ(field.value->SetValue(L"1"), elementNotAvailable);
    BSTR text = nullptr;
    EXPECT_EQ(document->GetText(-1, &text), elementNotAvailable);
}

} // namespace
} // namespace automation
