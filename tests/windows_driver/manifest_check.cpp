// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows_driver/manifest_check.h"

#include "win/platform/wide_text.h"

#include <psapi.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// The processor in the file's header, as a manifest names it.
std::string_view architectureOf(HMODULE image)
{
    // A handle from LoadLibraryExW with the datafile or image-resource flag is tagged in its two
    // lowest bits. They are cleared to reach the DOS header: 0x400002 becomes 0x400000.
    const auto* base = reinterpret_cast<const unsigned char*>(reinterpret_cast<ULONG_PTR>(image) & ~ULONG_PTR{3});
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    // The file header comes before the part that differs between 32-bit and 64-bit files, so
    // Machine is read correctly whichever way the driver itself was built.
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    switch (nt->FileHeader.Machine) {
    case IMAGE_FILE_MACHINE_AMD64: return "amd64";
    case IMAGE_FILE_MACHINE_I386: return "x86";
    default: return "?";
    }
}

// The text is copied out of the mapped resource, so it outlives the FreeLibrary in
// manifestDifference. A step that fails gives an empty string, which the caller reports as no
// manifest.
std::string manifestText(HMODULE image)
{
    HRSRC found = FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    HGLOBAL loaded = found ? LoadResource(image, found) : nullptr;
    const char* data = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    return data ? std::string(data, SizeofResource(image, found)) : std::string();
}

} // namespace

// Compares by plain substring search, so the manifest must spell each fragment exactly so, with
// the same attribute order and spacing.
std::string manifestDifference(const std::wstring& program)
{
    HMODULE image = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!image) return "the program could not be read: error " + std::to_string(GetLastError());
    // Both the manifest and the processor have to be read while the image is still mapped.
    const std::string text = manifestText(image);
    const std::string architecture = "processorArchitecture=\"" + std::string(architectureOf(image)) + "\"";
    FreeLibrary(image);
    if (text.empty()) return "the program has no manifest resource 1";
    // A fragment that begins with ">" matches an element's content and end tag, whatever
    // attributes its start tag has.
    const std::pair<const char*, std::string> wanted[] = {
        {"the file's processor", architecture},
        {"Common Controls 6", "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""},
        {"Windows 7", "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>"},
        {"Windows 8", "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>"},
        {"Windows 8.1", "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>"},
        {"Windows 10 and 11", "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"},
        {"dpiAware for Windows 7 to 8.1", ">true/pm</dpiAware>"},
        {"dpiAwareness for Windows 10", ">PerMonitorV2, PerMonitor</dpiAwareness>"},
    };
    std::string missing;
    // Gathers every lacking entry instead of stopping at the first, giving for example "Windows 7,
    // Windows 8".
    for (const auto& [what, fragment] : wanted)
        if (text.find(fragment) == std::string::npos) missing += (missing.empty() ? "" : ", ") + std::string(what);
    return missing.empty() ? missing : "the manifest lacks " + missing;
}

std::string commonControlsDifference(HANDLE process)
{
    std::vector<HMODULE> modules(512);
    DWORD needed = 0;
    if (!EnumProcessModulesEx(process, modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed,
                              LIST_MODULES_ALL))
        return "the program's libraries could not be listed: error " + std::to_string(GetLastError());
    // `needed` counts the bytes for all modules, even those that did not fit: 600 modules are cut
    // to the 512 listed, 40 shrink the vector to 40.
    modules.resize(std::min<std::size_t>(modules.size(), needed / sizeof(HMODULE)));
    std::string found = "the program loaded no comctl32.dll";
    // A wrong comctl32.dll does not end the search, since one process can hold two versions. A
    // later version 6 still counts as success.
    for (HMODULE module : modules) {
        wchar_t path[MAX_PATH] = {};
        if (!GetModuleFileNameExW(process, module, path, MAX_PATH)) continue;
        const std::wstring_view whole(path);
        // Without a separator, npos + 1 wraps to 0 and the whole path is taken as the name.
        const std::wstring name(whole.substr(whole.find_last_of(L"\\/") + 1));
        if (CompareStringOrdinal(name.c_str(), -1, L"comctl32.dll", -1, TRUE) != CSTR_EQUAL) continue;
        // Common Controls 6 is a side-by-side assembly: Windows and Wine load
        // it from its folder under WinSxS, named for its version (its file
        // version is 6.10 on Windows, 5.81 under Wine). Version 5 comes
        // from System32.
        std::wstring lower(path);
        CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
        // Both fragments are in lower case to match the lowered path. The ending "_6." accepts any
        // minor version of 6.
        if (lower.find(L"\\winsxs\\") != std::wstring::npos
            && lower.find(L"_microsoft.windows.common-controls_6595b64144ccf1df_6.") != std::wstring::npos)
            return {};
        found = "the program loaded " + wide_text::toUtf8(path) + ", not Common Controls 6";
    }
    return found;
}
