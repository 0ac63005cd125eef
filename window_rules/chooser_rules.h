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

// Backspace in the box leaves no item selected, then deletes as in any box.
inline constexpr int selectedAfterBackspace = -1;

} // namespace velirad::chooser
