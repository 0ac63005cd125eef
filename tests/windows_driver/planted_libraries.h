// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A copy of the program in a folder of its own, with a library that records
// its loading planted beside it under each name of a library that the
// program's file names but does not import: the names it may load at run
// time. The system's known libraries (`knownList`, one a line), which
// Windows takes from the system folder whatever the program asks, are not
// planted. The copy is started, a screen reader's question asked of a field
// (which loads the accessibility libraries) and it is closed; none of the
// planted libraries may have been loaded. Prints a row for each name;
// whether none was loaded.
bool plantedLibrariesStayUnloaded(const std::wstring& program, const std::wstring& recorder, const std::wstring& knownList);
