// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velirad::chooser {

// What typing a character into the gearbox chooser's box leaves there when
// it completes to an item: the box's text, the part of it selected (the
// rest of the item's name), and the item that is now the selected one.
struct Completion {
    std::u16string text;
    std::size_t selectionStart = 0;
    std::size_t selectionLength = 0;
    int item = -1;
};

// The completion rule: the search text is what stands in front of the
// selection (or the whole text, without one) followed by the character
// typed; the first item that begins with it, letter case ignored,
// completes the box. Nothing when no item does: the character is then
// typed as into any box.
std::optional<Completion> complete(std::u16string_view text, bool hasSelection, std::size_t selectionStart,
                                   std::u16string_view typed, std::span<const std::u16string_view> items);

// The item an arrow key (or a wheel step) on the closed box picks: Down
// from no selection picks the first, Up has nowhere to go; -1 when the
// selection stays as it is.
int stepTarget(int selected, int delta, int itemCount);

// A wheel turned over the focused box steps it as the arrows do, a notch
// an item: turning away from the user (a positive turn) steps up. Turns of
// less than a notch, as fine-grained wheels and touchpads send, add up.
class WheelSteps {
public:
    // The item steps a turn makes, up negative; what is left of a notch
    // stays for the next turn. Both platforms count 120 to a notch.
    int turned(int delta, int notch = 120);

private:
    int remainder_ = 0;
};

// What the user does in the chooser's open list.
enum class ListAction {
    Arrow,       // Up or Down (value: -1 or 1)
    ClickOnItem, // a click on one of the list's items (value: the item)
    Close,       // Return, Enter, Escape, F4, Alt+Up, Tab, Shift+Tab, a click elsewhere
};

// The item an action in the open list picks, -1 for none. An arrow picks as
// on the closed box, at once; a click picks the item clicked when it is
// another than the selected one. Closing the list picks nothing, however
// it is closed: a list marks an item of its own accord as it opens (the
// first, or the one the box's text begins), and a user who has not moved
// in it has chosen nothing, so the ratios typed by hand stay.
int pickInOpenList(ListAction action, int value, int selected, int itemCount);

// Backspace in the box leaves no item selected, then deletes as in any box.
inline constexpr int selectedAfterBackspace = -1;

} // namespace velirad::chooser
