// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The core's texts are UTF-8, the document's and the window rules' UTF-16.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);
