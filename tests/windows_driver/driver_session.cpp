// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows_driver/driver_session.h"

#include "win/control_ids.h"
#include "win/platform/wide_text.h"

namespace ids = controls;

// Takes the program's window and an in-memory form through the same edits and tells where they
// first disagree, an empty string meaning they agree. runSteps plays a row's keys, then its edit
// to the form, then its check, which may come back here to compare texts or boxes. The typing
// methods change both sides themselves.
std::string Session::difference() const
{
    for (const auto& field : velirad::fieldStartupTexts) {
        const std::wstring shown = program.text(ids::fieldId(field.name));
        const std::string wanted = expected.text(field.name);
        if (shown != wide_text::toWide(wanted))
            return std::string(field.name) + " shows \"" + wide_text::toUtf8(shown) + "\", the form \"" + wanted + "\"";
    }
    return {};
}

std::string Session::boxesDifference()
{
    const std::string difference = ProgramWindow::differenceFromReports(program.closeMessageBoxes(), expected.reports());
    // Reports left here would be compared again at the next look, with their boxes already closed.
    expected.clearReports();
    return difference;
}

void Session::typeAtEnd(std::string_view name, const std::wstring& typed)
{
    // The position counts the window's wide characters; the kept text is the form's UTF-8.
    typeFrom(name, fieldText(name).size(), expected.text(name), typed);
}

HWND Session::field(std::string_view name) const { return program.control(ids::fieldId(name)); }

std::wstring Session::fieldText(std::string_view name) const { return program.text(ids::fieldId(name)); }

// Types a character at a time with the field's text from `from` on
// selected, the form taking each text it shows: kept, then the characters.
void Session::typeFrom(std::string_view name, std::size_t from, std::string kept, const std::wstring& typed)
{
    program.focusWithTextSelected(field(name), from);
    for (wchar_t c : typed) {
        program.type(std::wstring(1, c));
        kept += wide_text::toUtf8(std::wstring(1, c));
        // Typing 13 over a whole field edits the form to "1", then "13".
        expected.edit(name, kept);
    }
}

std::string fieldTexts(Session& session) { return session.difference(); }

std::string boxesShown(Session& session) { return session.boxesDifference(); }

std::string runSteps(Session& session, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        if (step.keys) step.keys();
        if (step.expected) step.expected();
        // With an empty check, such as noCheck, the row's keys and form edit have still run.
        if (!step.check) continue;
        if (std::string difference = step.check(session); !difference.empty()) return step.label + ": " + difference;
    }
    return {};
}
