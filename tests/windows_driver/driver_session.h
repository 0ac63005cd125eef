// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/memory_form.h"
#include "tests/windows_driver/program_window.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One run of the program, and the in-memory form taken through the same edits.
struct Session {
    std::wstring path;
    ProgramWindow program;
    velirad::MemoryForm expected;

    // The first field whose text differs from the form's, or nothing.
    std::string difference() const;
    // The boxes the program shows now against the form's fault reports since the last look.
    std::string boxesDifference();
    // Types at the end of a field, into the window and the form.
    void typeAtEnd(std::string_view name, const std::wstring& typed);
    // Whole text selected first, as the Tab key leaves it.
    void typeOver(std::string_view name, const std::wstring& typed) { typeFrom(name, 0, {}, typed); }
    // A field's window and its text, by the field's name.
    HWND field(std::string_view name) const;
    std::wstring fieldText(std::string_view name) const;

private:
    void typeFrom(std::string_view name, std::size_t from, std::string kept, const std::wstring& typed);
};

// What a row compares once its keys are pressed: what differs, or nothing.
using Check = std::function<std::string(Session&)>;
std::string fieldTexts(Session& session);
std::string boxesShown(Session& session);
// What a check says: nothing when the condition holds, else the failure.
inline std::string failureUnless(bool condition, std::string failure) { return condition ? std::string() : failure; }
// A row that only brings the window and the form to where the next row starts.
inline const Check noCheck;

// A row of a case: its label; the keys, clicks and clipboard of the user in
// the window (Session::typeOver takes the form along itself); the same
// edit made to the form; and what is compared then, the fields' texts
// unless the row says otherwise.
struct Step {
    std::string label;
    std::function<void()> keys;
    std::function<void()> expected = {};
    Check check = fieldTexts;
};

// Runs the rows in order: the first difference, as "label: what differs",
// or nothing.
std::string runSteps(Session& session, const std::vector<Step>& steps);

// A case of the table: its name, printed with its outcome, and its run,
// which returns what failed or nothing.
struct Case {
    const char* name;
    std::function<std::string(Session&)> run;
};
