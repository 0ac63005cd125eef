// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_rules/application_title.h"

#include "window_rules/letter_case.h"

namespace velirad {

// Cuts a title from a path by narrowing a view, copying only at the end: "C:\Apps\VELIRAD.EXE"
// gives "Velirad".
std::u16string applicationTitle(std::u16string_view executablePath)
{
    const std::size_t slash = executablePath.find_last_of(u"/\\");
    std::u16string_view name = slash == std::u16string_view::npos ? executablePath : executablePath.substr(slash + 1);
    name = name.substr(0, name.find(u'.'));
    // A file name that starts with a full stop ends up here, as nothing stands before it.
    if (name.empty()) return {};
    return std::u16string(name.substr(0, 1)) + toLowerCase(name.substr(1));
}

} // namespace velirad
