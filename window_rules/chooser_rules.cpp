// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_rules/chooser_rules.h"

#include "window_rules/letter_case.h"

#include <algorithm>

namespace velirad::chooser {

// Turns typing, arrows, clicks and wheel turns into the chooser item to select, with -1 or an
// empty optional when nothing is picked. Arrows in the open list go through stepTarget, so both
// states of the box keep the same bounds. Only WheelSteps holds state between calls; the rest
// depends on its arguments alone.
std::optional<Completion> complete(std::u16string_view text, bool hasSelection, std::size_t selectionStart,
                                   std::u16string_view typed, std::span<const std::u16string_view> items)
{
    const std::u16string_view before = hasSelection ? text.substr(0, std::min(selectionStart, text.size())) : text;
    // The search text is built only for a name it could begin: a box may
    // hold millions of characters, and a key there must not copy them.
    std::u16string search;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const std::u16string_view name = items[index];
        if (name.size() < before.size() + typed.size()) continue;
        if (search.empty()) {
            search = before;
            search += typed;
        }
        if (!startsWithIgnoringCase(name, search)) continue;
        Completion completion;
        // The typed part keeps its own letter case: "га" against "ГАЗ-53" gives "гаЗ-53" with 4
        // characters selected from 2.
        completion.text = search;
        completion.text += name.substr(search.size());
        completion.selectionStart = search.size();
        completion.selectionLength = name.size() - search.size();
        completion.item = static_cast<int>(index);
        return completion;
    }
    return std::nullopt;
}

int stepTarget(int selected, int delta, int itemCount)
{
    // No wrapping: from item 4 of 5, a delta of 1 gives 5, hence -1.
    const int target = selected < 0 ? (delta > 0 ? 0 : -1) : selected + delta;
    return target >= 0 && target < itemCount && target != selected ? target : -1;
}

int pickInOpenList(ListAction action, int value, int selected, int itemCount)
{
    switch (action) {
    case ListAction::Arrow: return stepTarget(selected, value, itemCount);
    case ListAction::ClickOnItem: return value >= 0 && value < itemCount && value != selected ? value : -1;
    case ListAction::Close: return -1;
    }
    return -1;
}

int WheelSteps::turned(int delta, int notch)
{
    remainder_ += delta;
    // Division truncates toward zero, so the remainder keeps its sign: -150 at 120 a notch returns
    // 1 and leaves -30.
    const int notches = remainder_ / notch;
    remainder_ -= notches * notch;
    return -notches;
}

} // namespace velirad::chooser
