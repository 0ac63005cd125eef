// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A field's own editing in the window, against the in-memory form: the
// clipboard through its keys, undo, word deletion, arrows on a selection,
// clicks placing the caret, and what a screen reader reads of it.
#include "tests/windows_driver/driver_cases.h"

#include "tests/support/clipboard_pastes.h"
#include "win/control_ids.h"
#include "win/platform/wide_text.h"

#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ids = controls;

namespace {

std::wstring clipboardText()
{
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = characters;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The clipboard's text once the program has written it: it must have
// emptied the clipboard since the sequence number `before`; reading sooner
// would hold the clipboard open when the program comes to write it.
std::wstring clipboardTextAfter(DWORD before, const std::wstring& expected)
{
    waitFor([before] { return GetClipboardSequenceNumber() != before; }, 3000);
    std::wstring text;
    waitFor([&] { return (text = clipboardText()) == expected; }, 2000);
    return text;
}

void setClipboardText(const std::wstring& text)
{
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

void emptyClipboard()
{
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

// What a screen reader is told of a field: its role, name and value; nothing if
// the field gives no accessible object.
struct AccessibleField {
    long role = 0;
    std::wstring name;
    std::wstring value;
};

std::optional<AccessibleField> accessibleField(HWND field)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(field, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return std::nullopt;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    AccessibleField seen;
    VARIANT role{};
    if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4) seen.role = role.lVal;
    for (auto [read, into] : {std::pair{&IAccessible::get_accName, &seen.name}, {&IAccessible::get_accValue, &seen.value}}) {
        BSTR text = nullptr;
        if (SUCCEEDED((accessible->*read)(self, &text)) && text) {
            *into = text;
            SysFreeString(text);
        }
    }
    accessible->Release();
    return seen;
}

using Selection = std::pair<std::size_t, std::size_t>;

std::string caretAt(const ProgramWindow& program, HWND field, std::size_t at, const std::string& failure)
{
    return failureUnless(program.selection(field) == Selection{at, at}, failure);
}

// A paste into a field with its whole text selected.
void pasteInto(const ProgramWindow& program, HWND field)
{
    program.focusWithTextSelected(field);
    program.keyWith(VK_CONTROL, 'V');
}

// The clipboard through the field's keys, and undo.
std::vector<Step> clipboardSteps(Session& session)
{
    ProgramWindow& program = session.program;
    auto& form = session.expected;
    HWND dvig = session.field("dvig"), kpp1 = session.field("kpp1"), kpp2 = session.field("kpp2");
    const std::wstring copied = session.fieldText("dvig");
    const std::string kpp1Before = form.text("kpp1"), kpp2Before = form.text("kpp2");
    const auto paste = [&program](HWND field) { pasteInto(program, field); };
    auto beforeCopy = std::make_shared<DWORD>(), beforeCut = std::make_shared<DWORD>();
    return {
        {"Ctrl+C",
         [=, &program] {
             program.focusWithTextSelected(dvig);
             *beforeCopy = GetClipboardSequenceNumber();
             program.keyWith(VK_CONTROL, 'C');
         },
         {},
         [=](Session&) {
             return failureUnless(clipboardTextAfter(*beforeCopy, copied) == copied, "copied \"" + wide_text::toUtf8(clipboardText()) + "\"");
         }},
        {"Ctrl+V", [=] { paste(kpp1); }, [=, &form] { form.edit("kpp1", wide_text::toUtf8(copied)); }},
        {"Ctrl+Z", [&program] { program.keyWith(VK_CONTROL, 'Z'); }, [=, &form] { form.edit("kpp1", kpp1Before); }},
        // A cut while another program holds the clipboard open keeps the text.
        {"a cut with the clipboard held", [=, &program] {
             program.focusWithTextSelected(kpp2);
             if (OpenClipboard(nullptr)) {
                 program.keyWith(VK_SHIFT, VK_DELETE);
                 CloseClipboard();
             }
         }},
        // A cut leaves the field empty, which the passes report; pasting puts it back.
        {"Shift+Delete", [=, &program] {
             *beforeCut = GetClipboardSequenceNumber();
             program.keyWith(VK_SHIFT, VK_DELETE); }, [&form] { form.edit("kpp2", ""); }, boxesShown},
        {"Shift+Delete", {}, {}, [=](Session&) {
             return failureUnless(clipboardTextAfter(*beforeCut, wide_text::toWide(kpp2Before)) == wide_text::toWide(kpp2Before), "did not cut");
         }},
        {"Shift+Insert", [&program] { program.keyWith(VK_SHIFT, VK_INSERT); }, [=, &form] { form.edit("kpp2", kpp2Before); }},
    };
}

// Pastes of what other programs put on the clipboard.
std::vector<Step> pasteSteps(Session& session)
{
    ProgramWindow& program = session.program;
    auto& form = session.expected;
    HWND koleso = session.field("koleso"), most = session.field("most");
    const auto paste = [&program](HWND field) { pasteInto(program, field); };
    std::vector<Step> steps = {
        // A paste of lines keeps the first.
        {"a paste of two lines", [=] {
             setClipboardText(L"0.65\r\n12");
             paste(koleso); }, [&form] { form.edit("koleso", "0.65"); }},
        // With no text on the clipboard, a paste changes nothing.
        {"a paste of nothing", [=] {
             emptyClipboard();
             paste(most);
         }},
        // A cell copied from a spreadsheet, with a byte-order mark before it, reads as its number.
        {"a paste of a cell", [=] {
             setClipboardText(L"\uFEFF15.5\r\n");
             paste(most); }, [&form] { form.edit("most", "15.5"); }},
    };
    // The clipboards the Qt program is given as UTF-8 bytes leave the same texts.
    for (const velirad::ClipboardPaste& clipboard : velirad::clipboardPastes) {
        steps.push_back({std::string("a paste of ") + clipboard.name,
                         [=] {
                             setClipboardText(std::wstring(clipboard.clipboard.begin(), clipboard.clipboard.end()));
                             paste(most);
                         },
                         [&form, &clipboard] {
                             form.edit("most", wide_text::toUtf8(std::wstring(clipboard.field.begin(), clipboard.field.end())));
                         }});
    }
    steps.push_back({"most back to 15.5",
                     [=] {
                         setClipboardText(L"15.5");
                         paste(most);
                     },
                     [&form] { form.edit("most", "15.5"); }, noCheck});
    return steps;
}

// Word deletion, and arrows on a selection.
std::vector<Step> wordAndArrowSteps(Session& session)
{
    ProgramWindow& program = session.program;
    auto& form = session.expected;
    HWND koleso = session.field("koleso");
    const auto atTheEnd = [&session, &program, koleso] {
        program.focusWithTextSelected(koleso, session.fieldText("koleso").size());
    };
    return {
        // Ctrl+Backspace deletes the word before the caret, Alt+Backspace undoes it.
        {"Ctrl+Backspace",
         [=, &program] {
             atTheEnd();
             program.keyWith(VK_CONTROL, VK_BACK);
         },
         [&form] { form.edit("koleso", ""); }},
        {"Alt+Backspace", [&program] { program.keyWith(VK_MENU, VK_BACK); }, [&form] { form.edit("koleso", "0.65"); }},
        // Ctrl+Backspace deletes the word and no more, whichever character its
        // key brings after it (DEL on Windows, Backspace under Wine); koleso
        // is given its text back before the comparison is reported.
        {"Ctrl+Backspace after \"11 22 33\"",
         [=, &session, &program] {
             session.typeOver("koleso", L"11 22 33");
             atTheEnd();
             program.keyWith(VK_CONTROL, VK_BACK);
         },
         [&form] { form.edit("koleso", "11 22 "); },
         [](Session& s) {
             const std::string wordDeleted = s.difference();
             s.typeOver("koleso", L"0.65");
             return wordDeleted;
         }},
        // An arrow on a selection moves the caret one character from where it
        // is, as the edit box's arrows do, rather than to the selection's edge.
        {"Left on a selection",
         [=, &program] {
             program.focusWithTextSelected(koleso);
             program.key(VK_LEFT);
         },
         {}, [=, &program](Session&) { return caretAt(program, koleso, 3, "caret not at 3"); }},
        {"Left on a selection made with Shift+Left",
         [=, &program] {
             program.focusWithTextSelected(koleso, 1);
             program.key(VK_LEFT, true);
             program.key(VK_LEFT);
         },
         {}, [=, &program](Session&) { return caretAt(program, koleso, 2, "caret not at 2"); }},
    };
}

// A click before the first character puts the caret there; a click past
// the last, after it. Then what a screen reader is told of the field.
std::vector<Step> clickAndReaderSteps(Session& session)
{
    ProgramWindow& program = session.program;
    auto& form = session.expected;
    HWND kpp1 = session.field("kpp1");
    RECT client{};
    GetClientRect(kpp1, &client);
    const std::string kpp1Before = form.text("kpp1");
    auto end = std::make_shared<std::size_t>();
    return {
        {"a click at the left", [=, &program] { program.clickIn(kpp1, {1, client.bottom / 2}); }, {},
         [=, &program](Session&) {
             if (program.focusedId() != ids::fieldId("kpp1")) return std::string("kpp1 not focused");
             return caretAt(program, kpp1, 0, "caret not at 0");
         }},
        {"a click at the right",
         [=, &program] {
             program.type(L"1");
             program.clickIn(kpp1, {client.right - 2, client.bottom / 2});
             *end = program.text(ids::fieldId("kpp1")).size();
         },
         [=, &form] { form.edit("kpp1", "1" + kpp1Before); },
         [=, &program](Session&) { return caretAt(program, kpp1, *end, "caret not at the end"); }},
        {"clicks", [&program] { program.type(L"\b"); },
         [=, &form] { form.edit("kpp1", form.text("kpp1").substr(0, *end - 1)); }},
        {"kpp1's accessible object", {}, {}, [=, &program](Session&) -> std::string {
             const auto accessible = accessibleField(kpp1);
             if (!accessible) return "none";
             if (accessible->role != ROLE_SYSTEM_TEXT) return "role " + std::to_string(accessible->role);
             if (accessible->name != L"Перед. число КПП, I") return "named \"" + wide_text::toUtf8(accessible->name) + "\"";
             return failureUnless(accessible->value == program.text(ids::fieldId("kpp1")),
                                  "value \"" + wide_text::toUtf8(accessible->value) + "\"");
         }},
        {"fault boxes", {}, {}, boxesShown},
    };
}

} // namespace

std::string fieldEditing(Session& session)
{
    for (const auto& steps : {clipboardSteps, pasteSteps, wordAndArrowSteps, clickAndReaderSteps}) {
        if (std::string failure = runSteps(session, steps(session)); !failure.empty()) return failure;
    }
    return {};
}
