// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/user_events.h"

#include "tests/support/window_model.h"

#include <algorithm>
#include <random>

namespace velirad::window_model {

namespace {

// Builds random sequences of user events, puts an event into words, and shrinks a failing
// sequence. The seed, count and mix alone decide what randomEvents returns, so a failure can be
// repeated from them. The shrinking knows nothing of windows: it calls the given run on shorter
// candidates and keeps those that still fail. Texts are held as UTF-16 and turned into UTF-8 only
// for the description.
std::string utf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A pair becomes one code point and the second unit is skipped: 0xD83D 0xDE00 gives
        // 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

std::string UserEvent::describe() const
{
    // These three tables are indexed by enum value, so their order must follow Kind, Opener and
    // Caret.
    static const char* const names[] = {"Tab", "Shift+Tab", "type", "Backspace", "Delete", "move", "arrow on chooser",
                                        "pick from list", "click control", "click Button1", "paste", "About window",
                                        "wheel", "open the list", "Return in the list", "Escape in the list"};
    static const char* const openers[] = {"F4", "Alt+Down", "click on the arrow"};
    static const char* const moves[] = {"Home", "Left", "Right", "End"};
    std::string line = names[kind];
    if (kind == Move) line += std::string(" ") + moves[static_cast<int>(move)] + (shift ? " (Shift)" : "");
    if (kind == Arrow || kind == Wheel) line += down ? " down" : " up";
    if (kind == Wheel && chooserFocused) line += " (focused)";
    if (kind == PickFromList) line += " " + std::to_string(item);
    if (kind == OpenList) line += std::string(" by ") + openers[static_cast<int>(opener)];
    if (kind == ClickControl) line += " " + std::to_string(control);
    // A long text shows its first 20 UTF-16 units and its full length, so a huge paste stays on
    // one line.
    if (!text.empty())
        line += " \"" + (text.size() > 20 ? utf8(text.substr(0, 20)) + "…(" + std::to_string(text.size()) + ")" : utf8(text))
            + "\"";
    return line;
}

std::vector<UserEvent> randomEvents(std::uint32_t seed, int count, const EventMix& mix)
{
    std::mt19937 random(seed);
    // The remainder gives 0 to n - 1. The standard fixes the generator's output but not that of
    // its distributions, so this keeps a seed's rolls alike across libraries.
    const auto roll = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::u16string characters = u"0123456789012345678.,.-eEaZгГвВаАзЗ 52";
    const auto character = [&] { return std::u16string(1, characters[static_cast<std::size_t>(roll(static_cast<int>(characters.size())))]); };
    const auto pasteText = [&] {
        // Five pastes in a hundred hold 20,000 to 39,999 characters, the others 1 to 8.
        const int length = roll(100) < 5 ? 20'000 + roll(20'000) : 1 + roll(8);
        std::u16string text;
        for (int i = 0; i < length; ++i) text += character();
        return text;
    };
    std::vector<UserEvent> events;
    while (static_cast<int>(events.size()) < count) {
        UserEvent event;
        // One event in twelve opens or leaves the chooser's list; while it
        // is open, typing, Backspace, the arrows and Tab act in it.
        if (const int list = roll(24); list < 4) {
            // 0 is Return, 1 is Escape, and 2 or 3 opens the list.
            event.kind = list == 0 ? UserEvent::ReturnInList : list == 1 ? UserEvent::EscapeInList : UserEvent::OpenList;
            // ClickOnArrow is the last opener, so rolling only two values leaves the mouse out.
            event.opener = static_cast<UserEvent::Opener>(roll(mix.mouseAndClipboard ? 3 : 2));
            events.push_back(event);
            continue;
        }
        const int r = roll(100);
        // The bounds are cumulative: Tab has 8 rolls in 100, Shift+Tab the next 4, typing the next
        // 33.
        if (r < 8) event.kind = UserEvent::Tab;
        else if (r < 12) event.kind = UserEvent::BackTab;
        else if (r < 45) {
            event.kind = UserEvent::Type;
            event.text = character();
        } else if (r < 52) event.kind = UserEvent::Backspace;
        else if (r < 55) event.kind = UserEvent::Delete;
        else if (r < 65) {
            event.kind = UserEvent::Move;
            event.move = static_cast<UserEvent::Caret>(roll(4));
            event.shift = roll(2) == 1;
        } else if (r < 70) {
            event.kind = UserEvent::Arrow;
            event.down = roll(2) == 1;
        } else if (r < 73) {
            event.kind = UserEvent::PickFromList;
            event.item = roll(4);
        } else if (r < 82) {
            // The chooser, where most rules meet, a third of the time.
            event.kind = UserEvent::ClickControl;
            event.control = roll(3) == 0 ? chooser : roll(controlCount);
        } else if (r < 85) event.kind = UserEvent::ClickButton1;
        else if (r < 93) {
            event.kind = UserEvent::Paste;
            event.text = pasteText();
        } else if (r < 95) event.kind = UserEvent::About;
        else {
            event.kind = UserEvent::Wheel;
            event.down = roll(2) == 1;
            event.chooserFocused = roll(2) == 1;
        }
        const bool byMouseOrClipboard = event.kind == UserEvent::PickFromList || event.kind == UserEvent::ClickControl
            || event.kind == UserEvent::Paste || event.kind == UserEvent::Wheel;
        // A dropped event is not counted, so the loop rolls again until the sequence has its full
        // count.
        if (byMouseOrClipboard && !mix.mouseAndClipboard) continue;
        events.push_back(event);
    }
    return events;
}

bool takenByTheOpenList(UserEvent::Kind kind)
{
    switch (kind) {
    case UserEvent::Tab:
    case UserEvent::BackTab:
    case UserEvent::Type:
    case UserEvent::Backspace:
    case UserEvent::Arrow:
    case UserEvent::OpenList:
    case UserEvent::ReturnInList:
    case UserEvent::EscapeInList: return true;
    // A kind not listed above, including one added later, counts as not taken.
    default: return false;
    }
}

// The given sequence is not run first, so it should already end with its failing event.
std::vector<UserEvent> shortest(std::vector<UserEvent> events, const Run& run, int tries)
{
    // Reads the current sequence each time, as it shrinks below. The signed type lets start fall
    // below zero and end the loop.
    const auto size = [&events] { return static_cast<std::ptrdiff_t>(events.size()); };
    // With 8 events and no success, length 4 tries removing 3 to 6; length 2 tries 5 to 6, 3 to 4
    // and 1 to 2; length 1 then goes from 6 down to 0.
    for (std::ptrdiff_t length = size() / 2; length >= 1 && tries > 0; length /= 2) {
        // The last event, the failing one, stays.
        for (std::ptrdiff_t start = size() - 1 - length; start >= 0 && tries > 0; start -= length) {
            --tries;
            std::vector<UserEvent> fewer = events;
            fewer.erase(fewer.begin() + start, fewer.begin() + start + length);
            if (const auto failure = run(fewer)) {
                // The shortest sequence found so far is returned, not the one that could not
                // start.
                if (!failure->event) return events;
                // The failure may now come earlier. Keeping index + 1 events makes the failing one
                // last again, as the next removals need.
                fewer.resize(std::min(fewer.size(), *failure->event + 1));
                events = std::move(fewer);
            }
            // The cut may have left the sequence shorter than start. After this clamp and the
            // loop's step, the next range ends before the last event and never runs past the end.
            start = std::min(start, size() - 1);
        }
    }
    return events;
}

} // namespace velirad::window_model
