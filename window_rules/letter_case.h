// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace velirad {

// Letter case for the texts the windows compare and show: the basic Latin,
// Latin-1, Greek and Cyrillic capitals (А-Я, Ѐ-Џ) have small forms; every
// other character is its own case.
char16_t toLowerCase(char16_t c) noexcept;
std::u16string toLowerCase(std::u16string_view text);
bool startsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) noexcept;

} // namespace velirad
