// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a user does in the main window, in random sequences that both
// programs' tests send to their window and to the window's model, and the
// search for the shortest sequence that still fails.
namespace velirad::window_model {

struct UserEvent {
    enum Kind { Tab, BackTab, Type, Backspace, Delete, Move, Arrow, PickFromList, ClickControl, ClickButton1, Paste,
                About, Wheel, OpenList, ReturnInList, EscapeInList };
    // The caret moves of Home, Left, Right and End.
    enum class Caret { Home, Left, Right, End };
    // How the chooser's list is opened.
    enum class Opener { F4, AltDown, ClickOnArrow };

    Kind kind = Type;
    Caret move = Caret::Home;   // Move
    bool shift = false;         // Move: with Shift held
    bool down = true;           // Arrow (on the chooser), Wheel: down, else up
    bool chooserFocused = false; // Wheel: turned with the focus moved to the chooser first
    int item = 0;               // PickFromList
    Opener opener = Opener::F4; // OpenList
    int control = 0;            // ClickControl: its index in tab order
    std::u16string text = {};   // Type (one character), Paste

    std::string describe() const;
};

// What a program's sequences are made of: the keyboard's events always;
// clicks into the controls and the list, the wheel and pastes where the
// program's driver sends them.
struct EventMix {
    bool mouseAndClipboard = true;
};

std::vector<UserEvent> randomEvents(std::uint32_t seed, int count, const EventMix& mix);

// Whether the chooser's open list takes the event; the others close it
// first, with Escape.
bool takenByTheOpenList(UserEvent::Kind kind);

// How a run of events failed: after which event the window and the model
// differed, or, with no event, that the window could not be started; and
// how.
struct Failure {
    std::optional<std::size_t> event;
    std::string what;
};
using Run = std::function<std::optional<Failure>(const std::vector<UserEvent>&)>;

// A shorter sequence that still fails: runs of events taken out, halving
// their length down to single events, while it keeps failing, cut after
// its failing event, in at most `tries` runs. A run that cannot start
// ends the search: it says nothing of the events.
std::vector<UserEvent> shortest(std::vector<UserEvent> events, const Run& run, int tries);

} // namespace velirad::window_model
