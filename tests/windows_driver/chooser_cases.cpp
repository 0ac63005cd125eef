// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chooser in the window, against the in-memory form: arrows,
// completion, Backspace, the open list opened and left every way, and what
// picks in it.
#include "tests/windows_driver/driver_cases.h"

#include "calc/handlers/gearbox_presets.h"
#include "win/control_ids.h"
#include "win/platform/wide_text.h"

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ids = controls;

namespace {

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
    return waitFor([&] { return program.shownWindow(ids::chooserListClass) != nullptr; }, 2000);
}

bool listClosed(const ProgramWindow& program)
{
    return waitFor([&] { return !program.shownWindow(ids::chooserListClass); }, 2000);
}

// The height of an item of the open list.
LONG itemHeight(HWND list)
{
    DWORD_PTR height = 0;
    SendMessageTimeoutW(list, LB_GETITEMHEIGHT, 0, 0, SMTO_NORMAL, 5000, &height);
    return static_cast<LONG>(height);
}

// A click on an item of the open list.
void clickListItem(ProgramWindow& program, int item)
{
    HWND list = program.shownWindow(ids::chooserListClass);
    const LONG height = itemHeight(list);
    program.clickIn(list, {10, item * height + height / 2});
}

// The pointer moved over the open list's first two items.
void pointAtItems(ProgramWindow& program)
{
    HWND list = program.shownWindow(ids::chooserListClass);
    const LONG height = itemHeight(list);
    for (LONG item : {0, 1}) program.pointAt(list, {10, item * height + 2});
}

// The control's own selection, which a screen reader reads.
int controlSelection(const ProgramWindow& program)
{
    DWORD_PTR current = 0;
    SendMessageTimeoutW(program.control(ids::comboBox1), CB_GETCURSEL, 0, 0, SMTO_NORMAL, 5000, &current);
    return static_cast<int>(static_cast<LRESULT>(current));
}

// The box shows a gearbox's name.
Check boxShows(const std::wstring& text)
{
    return [text](Session& s) {
        return failureUnless(s.program.text(ids::comboBox1) == text, "the box shows \"" + wide_text::toUtf8(s.program.text(ids::comboBox1)) + "\"");
    };
}

Check boxShowsThenFields(const std::wstring& text)
{
    return [shows = boxShows(text)](Session& s) {
        if (std::string failure = shows(s); !failure.empty()) return failure;
        return s.difference();
    };
}

std::wstring presetName(int index) { return wide_text::toWide(velirad::gearboxPresets[static_cast<std::size_t>(index)].name); }

} // namespace

std::string chooserPaths(Session& session)
{
    ProgramWindow& program = session.program;
    auto& form = session.expected;
    return runSteps(session, {
                                 // From no item, Down picks the first; Down again the next.
                                 {"arrows", [&] {
             program.focus(program.chooserBox());
             program.key(VK_DOWN);
             program.key(VK_DOWN); }, [&] {
             form.selectGearbox(0);
             form.selectGearbox(1); }, [](Session& s) { return failureUnless(s.program.text(ids::comboBox1) == presetName(1),
                                                                                                    "Down showed \"" + wide_text::toUtf8(s.program.text(ids::comboBox1)) + "\" with the focus on "
                                                                                                        + std::to_string(s.program.focusedId())); }},
                                 {"arrows", {}, {}, fieldTexts},
                                 // A letter over the selected text completes to the item it begins.
                                 {"completion", [&] {
             SendMessageW(program.chooserBox(), EM_SETSEL, 0, -1);
             program.type(L"В"); }, [&] { form.selectGearbox(3); }, boxShowsThenFields(presetName(3))},
                                 // Backspace leaves no item selected: Up then has nowhere to go.
                                 {"Backspace", [&] {
                                      program.key(VK_BACK);
                                      program.key(VK_UP);
                                  }},
                                 // The list opened and left with Escape picks nothing; Down and Return
                                 // in it pick the next item; a click on an item picks it.
                                 {"F4", [&] { program.key(VK_F4); }, {}, [](Session& s) { return failureUnless(s.program.shownWindow(ids::chooserListClass) != nullptr, "the list did not open"); }},
                                 {"Escape", [&] { program.key(VK_ESCAPE); }},
                                 {"Return in the list", [&] {
             program.key(VK_F4);
             program.key(VK_DOWN);
             program.key(VK_RETURN); }, [&] { form.selectGearbox(controlSelection(program)); }},
                                 {"F4 again", [&] { program.key(VK_F4); }, {}, [](Session& s) { return failureUnless(s.program.shownWindow(ids::chooserListClass) != nullptr, "the list did not open"); }},
                                 {"a click in the list", [&] {
             HWND list = program.shownWindow(ids::chooserListClass);
             RECT shown{};
             GetWindowRect(list, &shown);
             const LONG height = itemHeight(list);
             program.click({shown.left + 10, shown.top + 2 + height * 2 + height / 2}); }, [&] { form.selectGearbox(2); }, boxShowsThenFields(presetName(2))},
                                 // Typed ratios survive leaving the box.
                                 {"leaving", [&] {
                                      session.typeOver("kpp1", L"4");
                                      program.focus(program.chooserBox());
                                      program.key(VK_TAB);
                                      program.key(VK_TAB, true);
                                      program.key(VK_RETURN);
                                      program.key(VK_ESCAPE);
                                  }},
                                 {"fault boxes", {}, {}, boxesShown},
                             });
}

namespace {

// One way of opening the list and one of leaving it, from the chooser with
// no item selected or with ГАЗ-52 and a ratio newly typed: the list closes
// and keeps the box's text, the control's selection and the ratio; Down
// then picks the item after the one selected.
std::string openAndLeave(Session& session, int opener, const std::function<void()>& leave, bool itemSelected, int typed)
{
    ProgramWindow& program = session.program;
    std::wstring boxText;
    bool opened = false;
    const int wanted = itemSelected ? 2 : CB_ERR;
    return runSteps(session, {
        {"opening",
         [&] {
             prepareChooser(session, itemSelected);
             session.typeOver("kpp1", L"8.678" + std::to_wstring(typed));
             program.focus(program.chooserBox());
             boxText = program.text(ids::comboBox1);
             opened = openList(program, opener);
         },
         {}, [&](Session&) { return failureUnless(opened, "the list did not open"); }},
        {"leaving", [&] { leave(); }, {}, [&](Session& s) {
             if (!listClosed(program)) return "the list is still open, focus on " + std::to_string(program.focusedId());
             if (std::string shows = boxShows(boxText)(s); !shows.empty()) return shows;
             const int current = controlSelection(program);
             return failureUnless(current == wanted,
                                  "CB_GETCURSEL says " + std::to_string(current) + ", not " + std::to_string(wanted));
         }},
        {"left", {}, {}, fieldTexts},
        {"then Down",
         [&] {
             program.focus(program.chooserBox());
             program.key(VK_DOWN);
         },
         [&] { session.expected.selectGearbox(itemSelected ? 3 : 0); }},
        {"then Down", {}, {}, boxesShown},
    });
}

} // namespace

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
        {"a click into koleso", [&] { program.clickIn(session.field("koleso"), {5, 5}); }},
        {"an item pointed at, then Escape", [&] {
             pointAtItems(program);
             program.key(VK_ESCAPE);
         }},
        // The list marks the item under the pointer; Return then closes it
        // as it found the box, not with the marked item's name or ratios.
        {"an item pointed at, then Return", [&] {
             pointAtItems(program);
             program.key(VK_RETURN);
         }},
    };
    int typed = 0;
    for (int opener = 0; opener < 3; ++opener) {
        for (const auto& [leaverName, leave] : leavers) {
            for (const bool itemSelected : {false, true}) {
                const std::string row = std::string(openers[opener]) + ", " + leaverName
                    + (itemSelected ? ", an item selected" : ", no item selected");
                std::printf("  %-72s", row.c_str());
                const std::string result = openAndLeave(session, opener, leave, itemSelected, ++typed);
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
    auto& form = session.expected;
    // A ratio typed, then the focus in the box and, for the rows that open
    // the list, F4.
    const auto typeRatio = [&] {
        session.typeOver("kpp1", L"8.6784");
        program.focus(program.chooserBox());
    };
    bool listOpened = false;
    const auto typeRatioAndOpen = [&] {
        typeRatio();
        listOpened = openList(program, 0);
    };
    const Check opened = [&](Session&) { return failureUnless(listOpened, "the list did not open"); };
    const Check closed = [&](Session&) { return failureUnless(listClosed(program), "the list did not close"); };
    return runSteps(session, {
        {"ГАЗ-52 selected", [&] { prepareChooser(session, true); }, {}, noCheck},
        {"F4", typeRatioAndOpen, {}, opened},
        {"Down in the open list", [&] { program.key(VK_DOWN); }, [&] { form.selectGearbox(3); }, [](Session& s) {
             if (!s.program.shownWindow(ids::chooserListClass)) return std::string("Down closed the list");
             return boxShowsThenFields(L"ВАЗ 2101")(s);
         }},
        {"then Return", [&] { program.key(VK_RETURN); }, {}, closed},
        {"then Return", {}, {}, boxShowsThenFields(L"ВАЗ 2101")},
        {"F4", typeRatioAndOpen, {}, opened},
        {"a click on another item", [&] { clickListItem(program, 1); }, [&] { form.selectGearbox(1); }, closed},
        {"a click on another item", {}, {}, boxShowsThenFields(L"ГАЗ-69 ГАЗ-21")},
        {"\"г\" in the box",
         [&] {
             typeRatio();
             program.type(L"г"); // completes to ГАЗ-53, loading it
         },
         [&] { form.selectGearbox(0); }, noCheck},
        {"F4", typeRatioAndOpen, {}, opened},
        {"a click on the selected item", [&] { clickListItem(program, 0); }, {}, closed},
        {"a click on the selected item", {}, {}, boxShowsThenFields(L"ГАЗ-53")},
        {"fault boxes", {}, {}, boxesShown},
    });
}
