// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_rules/paste_rule.h"

namespace velirad {

// Trims by narrowing the view, without a copy, so the clipboard's text must outlive the result.
std::u16string_view pastedText(std::u16string_view clipboard)
{
    if (!clipboard.empty() && clipboard.front() == u'\uFEFF') clipboard.remove_prefix(1);
    // Without a break, npos keeps the whole text.
    return clipboard.substr(0, clipboard.find_first_of(u"\r\n"));
}

} // namespace velirad
