// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's passes and fault boxes, against the in-memory form.
#include "tests/windows_driver/driver_cases.h"

#include "win/control_ids.h"
#include "win/platform/wide_text.h"
#include "window_rules/window_layout.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace ids = controls;
namespace layout = velirad::layout;

namespace {

// A click of Button1 in the window, and the same in the form.
Step clickOfButton1(Session& session, std::string label, Check check)
{
    return {std::move(label),
            [&session] {
                PostMessageW(session.program.control(ids::button1), BM_CLICK, 0, 0);
                session.program.settle();
            },
            [&session] { session.expected.clickButton1(); }, std::move(check)};
}

} // namespace

std::string startupTexts(Session& session)
{
    HWND form = session.program.form();
    return runSteps(session, {
                                 {"the fields", {}, {}, fieldTexts},
                                 {"the title", {}, {}, [form](Session&) {
                                      wchar_t title[64] = {};
                                      GetWindowTextW(form, title, 64);
                                      return failureUnless(title == wide_text::toWide(layout::mainWindowTitle), "\"" + wide_text::toUtf8(title) + "\"");
                                  }},
                                 {"the chooser's text", {}, {}, [](Session& s) {
                                      return failureUnless(s.program.text(ids::comboBox1) == wide_text::toWide(layout::mainWindowControls.back().text),
                                                           "\"" + wide_text::toUtf8(s.program.text(ids::comboBox1)) + "\"");
                                  }},
                                 // The menu bar's text is not read here: Wine gives no other process
                                 // a window's menu. The Linux side ties the layout's text to it.
                                 {"the menu bar", {}, {}, [form](Session&) { return failureUnless(GetMenu(form) != nullptr, "none"); }},
                                 {"fault boxes", {}, {}, boxesShown},
                             });
}

std::string oneClick(Session& session) { return runSteps(session, {clickOfButton1(session, "a click", fieldTexts)}); }

std::string typedInEveryField(Session& session)
{
    std::vector<Step> steps;
    for (const auto& field : velirad::fieldStartupTexts) {
        const std::string_view name = field.name;
        steps.push_back({"after a 1 in " + std::string(name), [&session, name] { session.typeAtEnd(name, L"1"); }});
    }
    steps.push_back({"fault boxes", {}, {}, boxesShown});
    return runSteps(session, steps);
}

// kpp3 "0" after a pass: every pass it starts shows a box.
std::string kpp3FaultBoxes(Session& session)
{
    return runSteps(session, {
        clickOfButton1(session, "a click", noCheck),
        {"kpp3 \"0\"", [&] { session.typeOver("kpp3", L"0"); }, {}, [](Session& s) {
             if (s.expected.reports().empty()) return std::string("the form reported no fault");
             return s.boxesDifference();
         }},
        {"kpp3 \"1.71\"", [&] { session.typeOver("kpp3", L"1.71"); }, {}, boxesShown},
        {"the fields", {}, {}, fieldTexts},
    });
}

// Texts that differ only in lone surrogates or U+FFFD are other texts,
// though their UTF-8 copies are the same bytes: each edit runs a pass,
// seen as one fault box while z2 is "0". The form sees one text, so its
// pass is run by hand.
std::string unpairedHalves(Session& session)
{
    std::vector<Step> steps = {
        {"z2 \"0\"", [&] { session.typeOver("z2", L"0"); }, {}, boxesShown},
        {"kpp1 U+D800 over 6.55", [&] { session.typeOver("kpp1", L"\xD800"); }, {}, boxesShown},
    };
    const std::pair<const wchar_t*, const char*> typings[] = {{L"\xDC00", "U+DC00"}, {L"\xFFFD", "U+FFFD"}, {L"\xD800", "U+D800"}};
    for (const auto& [typed, name] : typings) {
        steps.push_back({std::string("kpp1 ") + name,
                         [&session, typed = typed] {
                             session.program.focusWithTextSelected(session.field("kpp1"));
                             session.program.type(typed);
                         },
                         [&session] { session.expected.clickButton1(); }, boxesShown});
    }
    steps.push_back({"back to 13 and 6.55",
                     [&] {
                         session.typeOver("z2", L"13");
                         session.typeOver("kpp1", L"6.55");
                     },
                     {}, boxesShown});
    steps.push_back({"the fields", {}, {}, fieldTexts});
    return runSteps(session, steps);
}

// Return on the focused button presses it, as Space does: one pass each,
// seen as one fault box while z2 is "0".
std::string returnOnTheButton(Session& session)
{
    ProgramWindow& program = session.program;
    std::vector<Step> steps = {{"z2 \"0\"", [&] { session.typeOver("z2", L"0"); }, {}, boxesShown}};
    for (const auto& [key, name] : {std::pair{WORD(VK_RETURN), "Return"}, {WORD(VK_SPACE), "Space"}}) {
        steps.push_back({name,
                         [&program, key = key] {
                             program.focus(program.control(ids::button1));
                             program.key(key);
                         },
                         [&session] { session.expected.clickButton1(); }, boxesShown});
    }
    steps.push_back({"z2 \"13\"", [&] { session.typeOver("z2", L"13"); }, {}, boxesShown});
    steps.push_back({"the fields", {}, {}, fieldTexts});
    return runSteps(session, steps);
}
