// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_rules/paste_rule.h"

#include <algorithm>

namespace velirad {

// Narrows the given view without copying, so the result lives no longer than the clipboard's
// characters.
std::u16string_view pastedText(std::u16string_view clipboard)
{
    // Marks alone give npos, which min turns into the full size.
    clipboard.remove_prefix(std::min(clipboard.find_first_not_of(u'\uFEFF'), clipboard.size()));
    return clipboard.substr(0, clipboard.find_first_of(u"\r\n"));
}

} // namespace velirad
