// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace velirad {

// The title a program gets when it sets none, as its fault boxes show it:
// its executable's file name (after the last / or \) up to the first full
// stop, every letter after the first in lower case.
std::u16string applicationTitle(std::u16string_view executablePath);

} // namespace velirad
