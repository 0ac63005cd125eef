// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace velirad {

// What a paste puts into a field of one line: the clipboard's text up to
// its first line break (CR, LF or CR LF), without the byte-order marks in
// front of it, however many, so that a cell copied from a spreadsheet
// ("12\n") reads as its number. It is given the clipboard's characters
// with every mark they have (no decoding may drop one), so that the same
// clipboard gives both programs the same text. Typed text and the
// program's own writes are not pastes.
std::u16string_view pastedText(std::u16string_view clipboard);

} // namespace velirad
