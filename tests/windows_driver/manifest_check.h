// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

// What a program's manifest resource, read back from the built file, lacks:
// the processor of the file's header, Common Controls 6, the four systems
// from Windows 7 to 11, and the dots-per-inch awareness each understands.
// Nothing if it has all.
std::string manifestDifference(const std::wstring& program);

// Whether the running program loaded Common Controls 6, which its manifest
// asks for: the comctl32.dll in its process and the assembly it came from.
// Nothing if it did.
std::string commonControlsDifference(HANDLE process);
