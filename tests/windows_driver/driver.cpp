// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the Windows program through its window as a user would, case by
// case, and compares what it shows with the in-memory form after the same
// edits. Prints a line for each case; exits 1 if any failed.
//   velirad_driver.exe Velirad.exe
#include "calc/handlers/gearbox_presets.h"
#include "tests/support/clipboard_pastes.h"
#include "tests/support/memory_form.h"
#include "tests/windows_driver/dots_per_inch.h"
#include "tests/windows_driver/event_sequences.h"
#include "tests/windows_driver/installer_pages.h"
#include "tests/windows_driver/manifest_check.h"
#include "tests/windows_driver/planted_libraries.h"
#include "tests/windows_driver/program_window.h"
#include "win/control_ids.h"
#include "win/platform/wide_text.h"
#include "window_rules/window_layout.h"

#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ids = controls;
namespace layout = velirad::layout;

namespace {

// One run of the program, and the in-memory form taken through the same edits.
struct Session {
    std::wstring path;
    ProgramWindow program;
    velirad::MemoryForm expected;

    // The first field whose text differs from the form's, or nothing.
    std::string difference() const
    {
        for (const auto& field : velirad::fieldStartupTexts) {
            const std::wstring shown = program.text(ids::fieldId(field.name));
            const std::string wanted = expected.text(field.name);
            if (shown != toWide(wanted))
                return std::string(field.name) + " shows \"" + toUtf8(shown) + "\", the form \"" + wanted + "\"";
        }
        return {};
    }
    // The boxes the program shows now against the form's fault reports since the last look.
    std::string boxesDifference()
    {
        const std::string difference = ProgramWindow::differenceFromReports(program.closeMessageBoxes(), expected.reports());
        expected.clearReports();
        return difference;
    }
    // Types at the end of a field, into the window and the form.
    void typeAtEnd(std::string_view name, const std::wstring& typed)
    {
        const auto end = program.text(ids::fieldId(name)).size();
        typeFrom(name, end, expected.text(name), typed);
    }
    // Whole text selected first, as the Tab key leaves it.
    void typeOver(std::string_view name, const std::wstring& typed) { typeFrom(name, 0, {}, typed); }

private:
    // Types a character at a time with the field's text from `from` on
    // selected, the form taking each text it shows: kept, then the characters.
    void typeFrom(std::string_view name, std::size_t from, std::string kept, const std::wstring& typed)
    {
        program.focusWithTextSelected(program.control(ids::fieldId(name)), from);
        for (wchar_t c : typed) {
            program.type(std::wstring(1, c));
            kept += toUtf8(std::wstring(1, c));
            expected.edit(name, kept);
        }
    }
};

using Case = std::pair<const char*, std::function<std::string(Session&)>>;

std::string startupTexts(Session& session)
{
    if (std::string difference = session.difference(); !difference.empty()) return difference;
    wchar_t title[64] = {};
    GetWindowTextW(session.program.form(), title, 64);
    if (title != toWide(layout::mainWindowTitle)) return "title \"" + toUtf8(title) + "\"";
    if (session.program.text(ids::comboBox1) != toWide(layout::mainWindowControls.back().text)) return "the chooser's text";
    // The menu bar's text is not read here: Wine gives no other process
    // a window's menu. The Linux side ties the layout's text to it.
    if (!GetMenu(session.program.form())) return "no menu bar";
    return session.boxesDifference();
}

std::string oneClick(Session& session)
{
    PostMessageW(session.program.control(ids::button1), BM_CLICK, 0, 0);
    session.program.settle();
    session.expected.clickButton1();
    return session.difference();
}

std::string typedInEveryField(Session& session)
{
    for (const auto& field : velirad::fieldStartupTexts) {
        session.typeAtEnd(field.name, L"1");
        if (std::string difference = session.difference(); !difference.empty())
            return "after a 1 in " + std::string(field.name) + ": " + difference;
    }
    return session.boxesDifference();
}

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

// The field's own editing: the clipboard through its keys, undo, a click
// placing the caret, and what a screen reader reads of it.
std::string fieldEditing(Session& session)
{
    ProgramWindow& program = session.program;
    HWND dvig = program.control(ids::fieldId("dvig"));
    HWND kpp1 = program.control(ids::fieldId("kpp1"));
    const std::wstring copied = program.text(ids::fieldId("dvig"));
    program.focusWithTextSelected(dvig);
    const DWORD beforeCopy = GetClipboardSequenceNumber();
    program.keyWith(VK_CONTROL, 'C');
    if (clipboardTextAfter(beforeCopy, copied) != copied)
        return "Ctrl+C copied \"" + toUtf8(clipboardText()) + "\"";

    const std::string kpp1Before = session.expected.text("kpp1");
    program.focusWithTextSelected(kpp1);
    program.keyWith(VK_CONTROL, 'V');
    session.expected.edit("kpp1", toUtf8(copied));
    if (std::string difference = session.difference(); !difference.empty()) return "Ctrl+V: " + difference;
    program.keyWith(VK_CONTROL, 'Z');
    session.expected.edit("kpp1", kpp1Before);
    if (std::string difference = session.difference(); !difference.empty()) return "Ctrl+Z: " + difference;

    // A cut while another program holds the clipboard open keeps the text.
    HWND kpp2 = program.control(ids::fieldId("kpp2"));
    const std::string kpp2Before = session.expected.text("kpp2");
    program.focusWithTextSelected(kpp2);
    if (OpenClipboard(nullptr)) {
        program.keyWith(VK_SHIFT, VK_DELETE);
        CloseClipboard();
        if (std::string difference = session.difference(); !difference.empty())
            return "a cut with the clipboard held: " + difference;
    }
    // A cut leaves the field empty, which the passes report; pasting puts it back.
    const DWORD beforeCut = GetClipboardSequenceNumber();
    program.keyWith(VK_SHIFT, VK_DELETE);
    session.expected.edit("kpp2", "");
    if (std::string boxes = session.boxesDifference(); !boxes.empty()) return "Shift+Delete: " + boxes;
    if (clipboardTextAfter(beforeCut, toWide(kpp2Before)) != toWide(kpp2Before)) return "Shift+Delete did not cut";
    program.keyWith(VK_SHIFT, VK_INSERT);
    session.expected.edit("kpp2", kpp2Before);
    if (std::string difference = session.difference(); !difference.empty()) return "Shift+Insert: " + difference;

    // A paste of lines keeps the first.
    setClipboardText(L"0.65\r\n12");
    HWND koleso = program.control(ids::fieldId("koleso"));
    program.focusWithTextSelected(koleso);
    program.keyWith(VK_CONTROL, 'V');
    session.expected.edit("koleso", "0.65");
    if (std::string difference = session.difference(); !difference.empty()) return "a paste of two lines: " + difference;

    // With no text on the clipboard, a paste changes nothing.
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    HWND most = program.control(ids::fieldId("most"));
    program.focusWithTextSelected(most);
    program.keyWith(VK_CONTROL, 'V');
    if (std::string difference = session.difference(); !difference.empty()) return "a paste of nothing: " + difference;
    // A cell copied from a spreadsheet, with a byte-order mark before it, reads as its number.
    setClipboardText(L"\uFEFF15.5\r\n");
    program.focusWithTextSelected(most);
    program.keyWith(VK_CONTROL, 'V');
    session.expected.edit("most", "15.5");
    if (std::string difference = session.difference(); !difference.empty()) return "a paste of a cell: " + difference;
    // The clipboards the Qt program is given as UTF-8 bytes leave the same texts.
    for (const velirad::ClipboardPaste& paste : velirad::clipboardPastes) {
        setClipboardText(std::wstring(paste.clipboard.begin(), paste.clipboard.end()));
        program.focusWithTextSelected(most);
        program.keyWith(VK_CONTROL, 'V');
        session.expected.edit("most", toUtf8(std::wstring(paste.field.begin(), paste.field.end())));
        if (std::string difference = session.difference(); !difference.empty())
            return std::string("a paste of ") + paste.name + ": " + difference;
    }
    setClipboardText(L"15.5");
    program.focusWithTextSelected(most);
    program.keyWith(VK_CONTROL, 'V');
    session.expected.edit("most", "15.5");

    // Ctrl+Backspace deletes the word before the caret, Alt+Backspace undoes it.
    program.focusWithTextSelected(koleso, program.text(ids::fieldId("koleso")).size());
    program.keyWith(VK_CONTROL, VK_BACK);
    session.expected.edit("koleso", "");
    if (std::string difference = session.difference(); !difference.empty()) return "Ctrl+Backspace: " + difference;
    program.keyWith(VK_MENU, VK_BACK);
    session.expected.edit("koleso", "0.65");
    if (std::string difference = session.difference(); !difference.empty()) return "Alt+Backspace: " + difference;
    // Ctrl+Backspace deletes the word and no more, whichever character its
    // key brings after it (DEL on Windows, Backspace under Wine).
    session.typeOver("koleso", L"11 22 33");
    program.focusWithTextSelected(koleso, program.text(ids::fieldId("koleso")).size());
    program.keyWith(VK_CONTROL, VK_BACK);
    session.expected.edit("koleso", "11 22 ");
    const std::string wordDeleted = session.difference();
    session.typeOver("koleso", L"0.65");
    if (!wordDeleted.empty()) return "Ctrl+Backspace after \"11 22 33\": " + wordDeleted;
    // An arrow on a selection moves the caret one character from where it
    // is, as the edit box's arrows do, rather than to the selection's edge.
    program.focusWithTextSelected(koleso);
    program.key(VK_LEFT);
    if (program.selection(koleso) != std::pair<std::size_t, std::size_t>{3, 3}) return "Left on a selection: caret not at 3";
    program.focusWithTextSelected(koleso, 1);
    program.key(VK_LEFT, true);
    program.key(VK_LEFT);
    if (program.selection(koleso) != std::pair<std::size_t, std::size_t>{2, 2})
        return "Left on a selection made with Shift+Left: caret not at 2";

    // A click before the first character puts the caret there; a click
    // past the last, after it.
    RECT client{};
    GetClientRect(kpp1, &client);
    program.clickIn(kpp1, {1, client.bottom / 2});
    if (program.focusedId() != ids::fieldId("kpp1")) return "a click did not focus kpp1";
    if (program.selection(kpp1) != std::pair<std::size_t, std::size_t>{0, 0}) return "a click at the left: caret not at 0";
    program.type(L"1");
    session.expected.edit("kpp1", "1" + kpp1Before);
    program.clickIn(kpp1, {client.right - 2, client.bottom / 2});
    const std::size_t end = program.text(ids::fieldId("kpp1")).size();
    if (program.selection(kpp1) != std::pair<std::size_t, std::size_t>{end, end}) return "a click at the right: caret not at the end";
    program.type(L"\b");
    session.expected.edit("kpp1", session.expected.text("kpp1").substr(0, end - 1));
    if (std::string difference = session.difference(); !difference.empty()) return "clicks: " + difference;

    const auto accessible = accessibleField(kpp1);
    if (!accessible) return "kpp1 gives no accessible object";
    if (accessible->role != ROLE_SYSTEM_TEXT) return "kpp1's role is " + std::to_string(accessible->role);
    if (accessible->name != L"Перед. число КПП, I") return "kpp1 is named \"" + toUtf8(accessible->name) + "\"";
    if (accessible->value != program.text(ids::fieldId("kpp1")))
        return "kpp1's accessible value is \"" + toUtf8(accessible->value) + "\"";
    return session.boxesDifference();
}

std::string faultBoxes(Session& session)
{
    PostMessageW(session.program.control(ids::button1), BM_CLICK, 0, 0);
    session.program.settle();
    session.expected.clickButton1();
    session.typeOver("kpp3", L"0");
    if (session.expected.reports().empty()) return "the form reported no fault";
    if (std::string boxes = session.boxesDifference(); !boxes.empty()) return boxes;
    session.typeOver("kpp3", L"1.71");
    if (std::string boxes = session.boxesDifference(); !boxes.empty()) return boxes;
    return session.difference();
}

// Texts that differ only in lone surrogates or U+FFFD are other texts,
// though their UTF-8 copies are the same bytes: each edit runs a pass,
// seen as one fault box while z2 is "0". The form sees one text, so its
// pass is run by hand.
std::string unpairedHalves(Session& session)
{
    session.typeOver("z2", L"0");
    if (std::string boxes = session.boxesDifference(); !boxes.empty()) return "z2 \"0\": " + boxes;
    session.typeOver("kpp1", L"\xD800");
    if (std::string boxes = session.boxesDifference(); !boxes.empty()) return "kpp1 U+D800 over 6.55: " + boxes;
    const std::pair<const wchar_t*, const char*> typings[] = {{L"\xDC00", "U+DC00"}, {L"\xFFFD", "U+FFFD"}, {L"\xD800", "U+D800"}};
    for (const auto& [typed, name] : typings) {
        session.program.focusWithTextSelected(session.program.control(ids::fieldId("kpp1")));
        session.program.type(typed);
        session.expected.clickButton1();
        if (std::string boxes = session.boxesDifference(); !boxes.empty()) return std::string("kpp1 ") + name + ": " + boxes;
    }
    session.typeOver("z2", L"13");
    session.typeOver("kpp1", L"6.55");
    if (std::string boxes = session.boxesDifference(); !boxes.empty()) return "back to 13 and 6.55: " + boxes;
    return session.difference();
}

std::string aboutTwice(Session& session)
{
    for (int time = 0; time < 2; ++time) {
        HWND about = session.program.openAbout();
        if (!about) return "the About window did not show";
        if (IsWindowEnabled(session.program.form())) return "the main window takes input under the About window";
        HWND memo = GetDlgItem(about, ids::memo1);
        if (IsWindowEnabled(memo)) return "the memo is enabled";
        if ((GetWindowLongW(memo, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)) != 0) return "the memo has scroll bars";
        session.program.closeWindow(about);
        if (IsWindowVisible(about) || !IsWindowEnabled(session.program.form())) return "the About window did not close";
    }
    return {};
}

std::string tabOrder(Session& session)
{
    session.program.focus(session.program.control(ids::fieldId("dvig")));
    for (std::size_t step = 1; step <= layout::mainWindowTabOrder.size(); ++step) {
        session.program.key(VK_TAB);
        const std::string_view expected = layout::mainWindowTabOrder[step % layout::mainWindowTabOrder.size()];
        const int id = ids::controlId(expected);
        if (session.program.focusedId() != id)
            return "Tab " + std::to_string(step) + " went to control " + std::to_string(session.program.focusedId())
                + ", not " + std::string(expected);
        HWND focused = id == ids::comboBox1 ? session.program.chooserBox() : session.program.control(id);
        const auto [start, end] = session.program.selection(focused);
        if (id != ids::button1 && (start != 0 || end != session.program.text(id).size()))
            return std::string(expected) + ": the whole text is not selected";
    }
    session.program.key(VK_TAB, true);
    if (session.program.focusedId() != ids::comboBox1) return "Shift+Tab did not go back";
    return {};
}

std::string chooserPaths(Session& session)
{
    ProgramWindow& program = session.program;
    program.focus(program.chooserBox());
    // From no item, Down picks the first; Down again the next.
    program.key(VK_DOWN);
    session.expected.selectGearbox(0);
    program.key(VK_DOWN);
    session.expected.selectGearbox(1);
    if (program.text(ids::comboBox1) != toWide(velirad::gearboxPresets[1].name))
        return "Down showed \"" + toUtf8(program.text(ids::comboBox1)) + "\" with the focus on " + std::to_string(program.focusedId());
    if (std::string difference = session.difference(); !difference.empty()) return "arrows: " + difference;
    // A letter over the selected text completes to the item it begins.
    SendMessageW(program.chooserBox(), EM_SETSEL, 0, -1);
    program.type(L"В");
    session.expected.selectGearbox(3);
    if (program.text(ids::comboBox1) != toWide(velirad::gearboxPresets[3].name)) return "typing did not complete";
    if (std::string difference = session.difference(); !difference.empty()) return "completion: " + difference;
    // Backspace leaves no item selected: Up then has nowhere to go.
    program.key(VK_BACK);
    program.key(VK_UP);
    if (std::string difference = session.difference(); !difference.empty()) return "Backspace: " + difference;
    // The list opened and left with Escape picks nothing; Down and Return
    // in it pick the next item; a click on an item picks it.
    program.key(VK_F4);
    if (!program.shownWindow(L"ComboLBox")) return "F4 did not open the list";
    program.key(VK_ESCAPE);
    if (std::string difference = session.difference(); !difference.empty()) return "Escape: " + difference;
    program.key(VK_F4);
    program.key(VK_DOWN);
    program.key(VK_RETURN);
    DWORD_PTR picked = 0;
    SendMessageTimeoutW(program.control(ids::comboBox1), CB_GETCURSEL, 0, 0, SMTO_NORMAL, 5000, &picked);
    session.expected.selectGearbox(static_cast<int>(picked));
    if (std::string difference = session.difference(); !difference.empty()) return "Return in the list: " + difference;
    program.key(VK_F4);
    HWND list = program.shownWindow(L"ComboLBox");
    if (!list) return "F4 did not open the list again";
    RECT shown{};
    GetWindowRect(list, &shown);
    DWORD_PTR itemHeight = 0;
    SendMessageTimeoutW(list, LB_GETITEMHEIGHT, 0, 0, SMTO_NORMAL, 5000, &itemHeight);
    program.click({shown.left + 10, shown.top + 2 + static_cast<LONG>(itemHeight) * 2 + static_cast<LONG>(itemHeight) / 2});
    session.expected.selectGearbox(2);
    if (program.text(ids::comboBox1) != toWide(velirad::gearboxPresets[2].name)) return "the click did not pick the item";
    if (std::string difference = session.difference(); !difference.empty()) return "a click in the list: " + difference;
    // Typed ratios survive leaving the box.
    session.typeOver("kpp1", L"4");
    program.focus(program.chooserBox());
    program.key(VK_TAB);
    program.key(VK_TAB, true);
    program.key(VK_RETURN);
    program.key(VK_ESCAPE);
    if (std::string difference = session.difference(); !difference.empty()) return "leaving: " + difference;
    return session.boxesDifference();
}

// With no item selected, the list opened and left in every way selects
// nothing: the typed ratio and the box's text stay as they were.
// Leaves the chooser with no item selected, or with ГАЗ-52 selected
// through the arrows, the form taking each pick.
void prepareChooser(Session& session, bool itemSelected)
{
    ProgramWindow& program = session.program;
    program.focus(program.chooserBox());
    program.key(VK_END);
    program.key(VK_BACK); // leaves no item selected
    if (!itemSelected) return;
    for (int item = 0; item <= 2; ++item) {
        program.key(VK_DOWN);
        session.expected.selectGearbox(item);
    }
}

// Opens the chooser's list as a user does: F4, Alt+Down or a click on its arrow.
bool openList(ProgramWindow& program, int opener)
{
    HWND combo = program.control(ids::comboBox1);
    if (opener == 0) program.key(VK_F4);
    else if (opener == 1) program.keyWith(VK_MENU, VK_DOWN);
    else {
        RECT box{};
        GetClientRect(combo, &box);
        program.clickIn(combo, {box.right - 6, box.bottom / 2});
    }
    return waitFor([&] { return program.shownWindow(L"ComboLBox") != nullptr; }, 2000);
}

// A click on an item of the open list.
void clickListItem(ProgramWindow& program, int item)
{
    HWND list = program.shownWindow(L"ComboLBox");
    DWORD_PTR height = 0;
    SendMessageTimeoutW(list, LB_GETITEMHEIGHT, 0, 0, SMTO_NORMAL, 5000, &height);
    program.clickIn(list, {10, static_cast<LONG>(item * static_cast<int>(height) + static_cast<int>(height) / 2)});
}

// Every way of opening the list and leaving it again, with no item selected
// and with one, keeps the ratio typed, the box's text and the selection.
std::string chooserLeavingTheOpenList(Session& session)
{
    ProgramWindow& program = session.program;
    const char* const openers[] = {"F4", "Alt+Down", "a click on the arrow"};
    const std::pair<const char*, std::function<void()>> leavers[] = {
        {"Return", [&] { program.key(VK_RETURN); }},
        {"Escape", [&] { program.key(VK_ESCAPE); }},
        {"Tab", [&] { program.key(VK_TAB); }},
        {"Shift+Tab", [&] { program.key(VK_TAB, true); }},
        {"a click into koleso", [&] { program.clickIn(program.control(ids::fieldId("koleso")), {5, 5}); }},
        {"an item pointed at, then Escape", [&] {
             HWND list = program.shownWindow(L"ComboLBox");
             DWORD_PTR height = 0;
             SendMessageTimeoutW(list, LB_GETITEMHEIGHT, 0, 0, SMTO_NORMAL, 5000, &height);
             for (int item : {0, 1}) program.pointAt(list, {10, static_cast<LONG>(item * static_cast<int>(height) + 2)});
             program.key(VK_ESCAPE);
         }},
    };
    int typed = 0;
    for (int opener = 0; opener < 3; ++opener) {
        for (const auto& [leaverName, leave] : leavers) {
            for (const bool itemSelected : {false, true}) {
                const std::string row = std::string(openers[opener]) + ", " + leaverName
                    + (itemSelected ? ", an item selected" : ", no item selected");
                std::printf("  %-62s", row.c_str());
                const auto result = [&]() -> std::string {
                    prepareChooser(session, itemSelected);
                    session.typeOver("kpp1", L"8.678" + std::to_wstring(++typed));
                    program.focus(program.chooserBox());
                    const std::wstring boxText = program.text(ids::comboBox1);
                    if (!openList(program, opener)) return "the list did not open";
                    leave();
                    if (!waitFor([&] { return !program.shownWindow(L"ComboLBox"); }, 2000))
                        return "the list is still open, focus on " + std::to_string(program.focusedId());
                    if (program.text(ids::comboBox1) != boxText)
                        return "the box shows \"" + toUtf8(program.text(ids::comboBox1)) + "\"";
                    // The control's own selection, which a screen reader reads, is the program's.
                    DWORD_PTR current = 0;
                    SendMessageTimeoutW(program.control(ids::comboBox1), CB_GETCURSEL, 0, 0, SMTO_NORMAL, 5000, &current);
                    const int wanted = itemSelected ? 2 : CB_ERR;
                    if (static_cast<int>(static_cast<LRESULT>(current)) != wanted)
                        return "CB_GETCURSEL says " + std::to_string(static_cast<LRESULT>(current)) + ", not "
                            + std::to_string(wanted);
                    if (std::string difference = session.difference(); !difference.empty()) return difference;
                    // Down on the closed box picks the item after the one selected.
                    program.focus(program.chooserBox());
                    program.key(VK_DOWN);
                    session.expected.selectGearbox(itemSelected ? 3 : 0);
                    if (std::string difference = session.difference(); !difference.empty()) return "then Down: " + difference;
                    return session.boxesDifference();
                }();
                std::printf("%s\n", result.empty() ? "kept" : ("FAILED: " + result).c_str());
                if (!result.empty()) return row + ": " + result;
            }
        }
    }
    return {};
}

// What picks in the open list: an arrow, at once, and a click on another
// item; a click on the selected item puts its name back, picking nothing.
std::string chooserPicksInTheOpenList(Session& session)
{
    ProgramWindow& program = session.program;
    const auto closed = [&] { return waitFor([&] { return !program.shownWindow(L"ComboLBox"); }, 2000); };
    const auto check = [&](const char* row, const wchar_t* boxText) -> std::string {
        if (program.text(ids::comboBox1) != boxText)
            return std::string(row) + ": the box shows \"" + toUtf8(program.text(ids::comboBox1)) + "\"";
        if (std::string difference = session.difference(); !difference.empty()) return std::string(row) + ": " + difference;
        return {};
    };
    prepareChooser(session, true); // ГАЗ-52
    session.typeOver("kpp1", L"8.6784");
    program.focus(program.chooserBox());
    if (!openList(program, 0)) return "the list did not open";
    program.key(VK_DOWN);
    session.expected.selectGearbox(3);
    if (!program.shownWindow(L"ComboLBox")) return "Down closed the list";
    if (std::string failure = check("Down in the open list", L"ВАЗ 2101"); !failure.empty()) return failure;
    program.key(VK_RETURN);
    if (!closed()) return "Return did not close the list";
    if (std::string failure = check("then Return", L"ВАЗ 2101"); !failure.empty()) return failure;

    session.typeOver("kpp1", L"8.6784");
    program.focus(program.chooserBox());
    if (!openList(program, 0)) return "the list did not open";
    clickListItem(program, 1);
    session.expected.selectGearbox(1);
    if (!closed()) return "a click on an item did not close the list";
    if (std::string failure = check("a click on another item", L"ГАЗ-69 ГАЗ-21"); !failure.empty()) return failure;

    session.typeOver("kpp1", L"8.6784");
    program.focus(program.chooserBox());
    program.type(L"г"); // completes to ГАЗ-53, loading it
    session.expected.selectGearbox(0);
    session.typeOver("kpp1", L"8.6784");
    program.focus(program.chooserBox());
    if (!openList(program, 0)) return "the list did not open";
    clickListItem(program, 0);
    if (!closed()) return "a click on the selected item did not close the list";
    if (std::string failure = check("a click on the selected item", L"ГАЗ-53"); !failure.empty()) return failure;
    return session.boxesDifference();
}

// Return on the focused button presses it, as Space does: one pass each,
// seen as one fault box while z2 is "0".
std::string returnOnTheButton(Session& session)
{
    ProgramWindow& program = session.program;
    session.typeOver("z2", L"0");
    if (std::string boxes = session.boxesDifference(); !boxes.empty()) return "z2 \"0\": " + boxes;
    for (const WORD key : {WORD(VK_RETURN), WORD(VK_SPACE)}) {
        program.focus(program.control(ids::button1));
        program.key(key);
        session.expected.clickButton1();
        if (std::string boxes = session.boxesDifference(); !boxes.empty())
            return std::string(key == VK_RETURN ? "Return: " : "Space: ") + boxes;
    }
    session.typeOver("z2", L"13");
    if (std::string boxes = session.boxesDifference(); !boxes.empty()) return "z2 \"13\": " + boxes;
    return session.difference();
}

std::string resizing(Session& session)
{
    RECT before{}, after{};
    GetWindowRect(session.program.control(ids::button1), &before);
    HWND form = session.program.form();
    RECT frame{};
    GetWindowRect(form, &frame);
    SetWindowPos(form, nullptr, 0, 0, 700, 600, SWP_NOMOVE | SWP_NOZORDER);
    session.program.settle();
    GetWindowRect(session.program.control(ids::button1), &after);
    if (before.right - before.left != after.right - after.left || before.left - frame.left != after.left - frame.left)
        return "the button moved or changed its size";
    return {};
}

std::string manifest(Session& session)
{
    if (std::string difference = manifestDifference(session.path); !difference.empty()) return difference;
    return commonControlsDifference(session.program.process());
}

std::string dpiChanges(Session& session)
{
    if (std::string difference = mainWindowLayoutDifference(session.program, 96); !difference.empty())
        return difference + " at 96 dpi, before any change";
    return dpiChangeDifference(session.program);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Start-up against the least program with the same controls, in turns;
// keystrokes in a field of ordinary and of long texts.
int benchmark(const std::wstring& program, const std::wstring& minimal, int runs)
{
    std::vector<double> ours, least;
    for (int run = 0; run < runs; ++run) {
        for (auto* times : {&ours, &least}) {
            ProgramWindow started;
            if (!started.start(times == &ours ? program : minimal)) {
                std::printf("%s\n", started.startFailure().c_str());
                return 1;
            }
            times->push_back(started.startMilliseconds());
            started.close();
        }
    }
    std::printf("start-up, median of %d: %.1f ms, the least program with the same controls %.1f ms: %.2fx\n", runs,
                median(ours), median(least), median(ours) / median(least));

    ProgramWindow window;
    if (!window.start(program)) {
        std::printf("%s\n", window.startFailure().c_str());
        return 1;
    }
    const int dvig = ids::fieldId("dvig");
    window.focus(window.control(dvig));
    std::vector<double> keys;
    for (int i = 0; i < 40; ++i) keys.push_back(window.timedCharacter(dvig, i % 2 ? L'\b' : L'1'));
    std::printf("a key in dvig, ordinary text: median %.2f ms, worst %.2f ms\n", median(keys),
                *std::max_element(keys.begin(), keys.end()));
    {
        // The same keys in a field of the least program, which has no
        // handler behind it: what Wine's input, the field and the driver's
        // polling cost alone.
        ProgramWindow bare;
        if (!bare.start(minimal)) {
            std::printf("%s\n", bare.startFailure().c_str());
            return 1;
        }
        bare.focus(bare.control(ids::firstField));
        std::vector<double> bareKeys;
        for (int i = 0; i < 40; ++i) bareKeys.push_back(bare.timedCharacter(ids::firstField, i % 2 ? L'\b' : L'1'));
        std::printf("the same key in the least program's field, with no pass behind it: median %.2f ms\n", median(bareKeys));
        bare.close();
    }
    const int koleso = ids::fieldId("koleso");
    std::printf("%12s %12s\n", "characters", "key (ms)");
    for (int length : {1000, 10000, 30000, 60000, 100000, 1000000}) {
        std::wstring text = L"0.7";
        while (static_cast<int>(text.size()) < length) text += L"1234567890";
        text.resize(static_cast<std::size_t>(length));
        SendMessageW(window.control(koleso), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        window.focus(window.control(koleso));
        SendMessageW(window.control(koleso), EM_SETSEL, static_cast<WPARAM>(length), length);
        std::printf("%12d %12.1f\n", length, window.timedCharacter(koleso, L'1'));
        std::fflush(stdout);
    }
    window.close();
    return 0;
}

// The table of cases on one start of the program; 0 when every case passed.
int runCases(const std::wstring& path)
{
    Session session;
    session.path = path;
    if (!session.program.start(path)) {
        std::printf("the program did not start: %s\n", session.program.startFailure().c_str());
        return 1;
    }
    const Case cases[] = {{"start-up texts, title, a menu bar", startupTexts},
                          {"one click of Button1", oneClick},
                          {"a typed character in every field", typedInEveryField},
                          {"a field: clipboard, undo, clicks, screen reader", fieldEditing},
                          {"kpp3 \"0\" after a pass: a box for every pass", faultBoxes},
                          {"kpp1: lone surrogates and U+FFFD, a pass each", unpairedHalves},
                          {"the About window, twice, modal", aboutTwice},
                          {"Tab order, whole text selected", tabOrder},
                          {"chooser: arrows, completion, Backspace, the list, leaving", chooserPaths},
                          {"chooser: the open list opened and left every way", chooserLeavingTheOpenList},
                          {"chooser: an arrow or a click on another item picks", chooserPicksInTheOpenList},
                          {"Return presses the focused button", returnOnTheButton},
                          {"resizing moves no control", resizing},
                          {"the manifest read back, Common Controls 6 loaded", manifest},
                          {"dots per inch changed: 144, 120, 96, both windows", dpiChanges}};
    int failures = 0;
    for (const auto& [name, run] : cases) {
        const std::string failure = run(session);
        std::printf("%-52s %s\n", name, failure.empty() ? "ok" : ("FAILED: " + failure).c_str());
        std::fflush(stdout);
        failures += !failure.empty();
    }
    const int code = session.program.close();
    std::printf("%-52s %s\n", "closing: exit code 0", code == 0 ? "ok" : ("FAILED: " + std::to_string(code)).c_str());
    failures += code != 0;

    return failures == 0 ? 0 : 1;
}

// A random keyboard sequence against the model of the window, on a fresh
// start; a failure prints the seed and the shortest sequence found. A
// program that did not start is said so, and no sequence is shortened.
int runSequence(const std::wstring& path, std::uint32_t seed)
{
    using velirad::window_model::UserEvent;
    const std::vector<UserEvent> events = keyboardEvents(seed, 150);
    const auto failure = firstDifference(path, events);
    std::string result = "ok";
    if (failure && !failure->event) result = "FAILED before the first event: " + failure->what;
    else if (failure) result = "FAILED after event " + std::to_string(*failure->event + 1) + ": " + failure->what;
    std::printf("random events, seed %u: %zu events %s\n", seed, events.size(), result.c_str());
    if (failure && failure->event) {
        std::vector<UserEvent> failing(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(*failure->event + 1));
        const auto run = [&path](const std::vector<UserEvent>& tried) { return firstDifference(path, tried); };
        for (const UserEvent& event : velirad::window_model::shortest(failing, run, 25))
            std::printf("  %s\n", event.describe().c_str());
    }
    std::fflush(stdout);
    return failure ? 1 : 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    // Other windows' places and sizes as they are: to a process that is not
    // aware of dots per inch, Windows (and Wine 10) gives them scaled to 96.
    SetProcessDPIAware();
    // For the accessible objects the fields give.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (argc >= 4 && std::wstring(argv[1]) == L"--bench") return benchmark(argv[2], argv[3], argc > 4 ? _wtoi(argv[4]) : 9);
    if (argc >= 4 && std::wstring(argv[1]) == L"--dpi") {
        // At another dots per inch, every control's place and size scale
        // from the layout's 96.
        const int dpi = _wtoi(argv[2]);
        ProgramWindow program;
        if (!program.start(argv[3])) {
            std::printf("the program did not start: %s\n", program.startFailure().c_str());
            return 1;
        }
        const std::string failure = mainWindowLayoutDifference(program, dpi);
        const int code = program.close();
        std::printf("%-52s %s\n", ("every control scaled to " + std::to_string(dpi) + " dpi").c_str(),
                    failure.empty() && code == 0 ? "ok" : ("FAILED: " + failure).c_str());
        return failure.empty() && code == 0 ? 0 : 1;
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"--hang") {
        // A Velirad that stops answering: started, its window shown, its
        // thread suspended; it is left so, for the installer to meet.
        ProgramWindow program;
        if (!program.start(argv[2])) {
            std::printf("the program did not start: %s\n", program.startFailure().c_str());
            return 1;
        }
        const bool hung = program.suspend();
        std::printf("started in %.0f ms, %s\n", program.startMilliseconds(), hung ? "hung" : "could not be suspended");
        return hung ? 0 : 1;
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"--start-only") {
        // An installed or unpacked program: it starts, shows its window, ends with 0.
        ProgramWindow program;
        const bool started = program.start(argv[2]);
        const bool texts = started && program.text(ids::fieldId("dvig")) == toWide(velirad::fieldStartupTexts[0].text);
        const int code = started ? program.close() : -1;
        std::printf("started in %.0f ms, window %s, exit code %d%s%s\n", program.startMilliseconds(),
                    texts ? "shown" : "missing", code, started ? "" : ": ", program.startFailure().c_str());
        return started && texts && code == 0 ? 0 : 1;
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"--manifest") {
        // A built or installed program's manifest, and the controls it loads.
        std::string failure = manifestDifference(argv[2]);
        ProgramWindow program;
        if (failure.empty() && !program.start(argv[2])) failure = program.startFailure();
        if (failure.empty()) failure = commonControlsDifference(program.process());
        if (program.form()) program.close();
        std::printf("%-52s %s\n", "the manifest read back, Common Controls 6 loaded", failure.empty() ? "ok" : ("FAILED: " + failure).c_str());
        return failure.empty() ? 0 : 1;
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"--pages") {
        // An installer or uninstaller and its arguments, clicked through.
        std::wstring commandLine = L"\"" + std::wstring(argv[2]) + L"\"";
        bool silent = false;
        for (int i = 3; i < argc; ++i) {
            commandLine += L" " + std::wstring(argv[i]);
            silent = silent || std::wstring(argv[i]) == L"/S";
        }
        const int code = clickThroughPages(commandLine, silent);
        std::printf("exit code %d\n", code);
        return code == 0 ? 0 : 1;
    }
    if (argc >= 5 && std::wstring(argv[1]) == L"--planted") {
        // A copy of the program among planted libraries: it loads its own
        // from the system folder only.
        const bool ok = plantedLibrariesStayUnloaded(argv[4], argv[2], argv[3]);
        std::printf("%-52s %s\n", "no planted library loaded", ok ? "ok" : "FAILED");
        return ok ? 0 : 1;
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"--cases") return runCases(argv[2]);
    if (argc >= 4 && std::wstring(argv[1]) == L"--seed") return runSequence(argv[3], static_cast<std::uint32_t>(_wtoi(argv[2])));
    if (argc < 2) {
        std::fprintf(stderr, "usage: velirad_driver [--cases | --seed N] PROGRAM.exe | --bench PROGRAM.exe MINIMAL.exe [RUNS]\n");
        return 2;
    }
    int failures = runCases(argv[1]);
    for (const std::uint32_t seed : {1u, 2u, 3u}) failures += runSequence(argv[1], seed);
    return failures == 0 ? 0 : 1;
}
