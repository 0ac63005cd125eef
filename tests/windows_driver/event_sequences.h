// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Random sequences of what a user does with the keyboard, sent to the
// Windows program and to a model of its window made from the rules it must
// keep: the in-memory form for the fields and fault reports, the chooser
// rules for its box, and the edit box's rules for the caret.
struct UserEvent {
    enum Kind { Tab, BackTab, Type, Backspace, Delete, Move, Arrow, ClickButton1, About, OpenList, ReturnInList,
                EscapeInList };
    enum class Caret { Home, Left, Right, End };
    Kind kind = Type;
    Caret move = Caret::Home; // Move
    bool shift = false;       // Move: with Shift held
    bool down = true;         // Arrow: Down, else Up; OpenList: Alt+Down, else F4
    wchar_t character = 0;    // Type

    std::string describe() const;
};

std::vector<UserEvent> randomEvents(std::uint32_t seed, int count);

// How a run of events failed: after which event the window and the model
// differed, or, with no event, that the program did not start; and how.
struct SequenceFailure {
    std::optional<std::size_t> event;
    std::string what;
};

// Runs the events against a fresh start of the program; the first failure.
std::optional<SequenceFailure> firstDifference(const std::wstring& program, const std::vector<UserEvent>& events);

// A shorter sequence that still fails, events taken away one at a time
// while it keeps failing (at most `tries` runs of the program). A run
// whose program does not start ends the search: it says nothing of the events.
std::vector<UserEvent> shortest(const std::wstring& program, std::vector<UserEvent> events, int tries);
