// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/platform/system_library.h"

#include <string>

namespace system_library {
namespace {

HMODULE kernel32() { return GetModuleHandleW(L"kernel32.dll"); }

// LOAD_LIBRARY_SEARCH_SYSTEM32 is understood where AddDllDirectory exists;
// elsewhere LoadLibraryExW fails on the flag.
bool searchFlagsUnderstood()
{
    static const bool understood = GetProcAddress(kernel32(), "AddDllDirectory") != nullptr;
    return understood;
}

std::wstring systemFolder()
{
    std::wstring folder(MAX_PATH, L'\0');
    const UINT length = GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
    if (length == 0) return {};
    if (length >= folder.size()) {
        folder.resize(length);
        if (GetSystemDirectoryW(folder.data(), length) + 1 != length) return {};
    }
    folder.resize(length);
    return folder;
}

} // namespace

void restrictSearchToSystemFolder()
{
    using SetDefaultDllDirectories = BOOL(WINAPI*)(DWORD);
    const auto restrict = reinterpret_cast<SetDefaultDllDirectories>(
        reinterpret_cast<void (*)()>(GetProcAddress(kernel32(), "SetDefaultDllDirectories")));
    if (restrict) restrict(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE load(const wchar_t* fileName)
{
    if (searchFlagsUnderstood()) return LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const std::wstring folder = systemFolder();
    if (folder.empty()) return nullptr;
    // The library's own dependencies are then looked for beside it first.
    const std::wstring path = folder + L"\\" + fileName;
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

} // namespace system_library
