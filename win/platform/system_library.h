// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// Libraries of the system, loaded from the system folder only: a library
// named bare is looked for in the program's own folder first, and a file
// of that name beside a portable copy (in Downloads, say) would run in the
// program.
namespace system_library {

// Makes the system folder the only place the process loads libraries from
// by name, where Windows can (Windows 8, and Windows 7 with its update
// KB2533623); a no-op elsewhere. Called first thing at start-up.
void restrictSearchToSystemFolder();

// The library of that file name from the system folder, loaded; null if
// there is none.
HMODULE load(const wchar_t* fileName);

// A function of a loaded library (none: null), or null where it has none.
template <typename Function>
Function function(HMODULE module, const char* name)
{
    if (!module) return nullptr;
    // Through the one function type that matches every other.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// A function of a system library, or null where this Windows has none.
template <typename Function>
Function function(const wchar_t* fileName, const char* name)
{
    return function<Function>(load(fileName), name);
}

} // namespace system_library
