// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace wide_text {

// Texts are UTF-16 in the windows and UTF-8 in the field set.
std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);
// A window's whole text.
std::wstring windowText(HWND window);
// The window rules' UTF-16 texts and the platform's, code unit for code unit.
inline std::u16string toU16(std::wstring_view text) { return {text.begin(), text.end()}; }
inline std::wstring fromU16(std::u16string_view text) { return {text.begin(), text.end()}; }

} // namespace wide_text
