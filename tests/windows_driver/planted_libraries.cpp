// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows_driver/planted_libraries.h"

#include "tests/windows_driver/program_window.h"
#include "win/control_ids.h"
#include "win/platform/wide_text.h"

#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty vector. The readers below then find no imports, and
// plantedLibrariesStayUnloaded reports a failure.
std::vector<unsigned char> fileBytes(const std::wstring& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Names from the file, the import table and the list all pass through here, so the sets can be
// compared exactly. The lambda takes an unsigned char because std::tolower is undefined for
// negative values.
std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The test against 0x80 comes first: std::isalnum is undefined for UTF-16 units above the range of
// a byte.
bool nameCharacter(unsigned c) { return c < 0x80 && (std::isalnum(static_cast<int>(c)) || c == '_' || c == '-' || c == '.'); }

// Every run of name characters ending in ".dll" in the file, as bytes and
// as UTF-16 (the program's own names are wide, the runtime's narrow).
std::set<std::string> libraryNames(const std::vector<unsigned char>& bytes)
{
    std::set<std::string> names;
    for (const std::size_t width : {std::size_t{1}, std::size_t{2}}) {
        // A wide string may start at an odd offset, so UTF-16 is read twice, from byte 0 and from
        // byte 1. With the narrow pass that makes three passes over the file.
        for (std::size_t phase = 0; phase < width; ++phase) {
            std::string run;
            for (std::size_t at = phase; at + width <= bytes.size(); at += width) {
                // UTF-16 is stored low byte first: the bytes 6B 00 give 0x006B, "k".
                const unsigned c = width == 1 ? bytes[at] : bytes[at] | (bytes[at + 1] << 8);
                if (nameCharacter(c)) {
                    run += static_cast<char>(c);
                    continue;
                }
                // A run is judged when a character that cannot be in a name ends it, such as the
                // zero after a string.
                const std::string name = lowerCase(run);
                // A bare ".dll" is exactly four characters long and is left out.
                if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dll") == 0) names.insert(name);
                run.clear();
            }
        }
    }
    return names;
}

// Copies the bytes, so `at` need not be aligned for T. A read that would pass the end gives a
// value of all zeros, which importedLibraries relies on to stop.
template <typename T>
T read(const std::vector<unsigned char>& bytes, std::size_t at)
{
    T value{};
    if (at + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// The libraries of the import table, which the loader takes before the
// program runs.
std::set<std::string> importedLibraries(const std::vector<unsigned char>& bytes)
{
    std::set<std::string> names;
    const auto headers = read<LONG>(bytes, offsetof(IMAGE_DOS_HEADER, e_lfanew));
    // The four bytes skipped are the signature in front of the file header.
    const auto fileHeader = static_cast<std::size_t>(headers) + 4;
    const auto file = read<IMAGE_FILE_HEADER>(bytes, fileHeader);
    const std::size_t optional = fileHeader + sizeof(IMAGE_FILE_HEADER);
    // The magic number tells a 64-bit optional header from a 32-bit one; the data directories
    // begin 112 bytes into the first and 96 into the second.
    const bool wide = read<WORD>(bytes, optional) == IMAGE_NT_OPTIONAL_HDR64_MAGIC;
    const std::size_t directories = optional + (wide ? offsetof(IMAGE_OPTIONAL_HEADER64, DataDirectory)
                                                     : offsetof(IMAGE_OPTIONAL_HEADER32, DataDirectory));
    const auto imports = read<IMAGE_DATA_DIRECTORY>(bytes, directories + IMAGE_DIRECTORY_ENTRY_IMPORT * sizeof(IMAGE_DATA_DIRECTORY));
    // The section table follows the optional header at the size the file states, not at the size
    // of a structure here.
    const std::size_t sections = optional + file.SizeOfOptionalHeader;
    // Turns an address in the loaded image into an offset in the file. With a section at address
    // 0x3000 whose data starts at 0x2400 in the file, 0x3010 becomes 0x2410. An address in no
    // section gives the file's size, where read() returns zeros and the name loop does not run.
    const auto offsetOf = [&](DWORD address) -> std::size_t {
        for (WORD i = 0; i < file.NumberOfSections; ++i) {
            const auto section = read<IMAGE_SECTION_HEADER>(bytes, sections + i * sizeof(IMAGE_SECTION_HEADER));
            if (address >= section.VirtualAddress && address < section.VirtualAddress + section.Misc.VirtualSize)
                return address - section.VirtualAddress + section.PointerToRawData;
        }
        return bytes.size();
    };
    // The table has no count: a descriptor of zeros ends it, and so does running past the end of
    // the file.
    for (std::size_t entry = offsetOf(imports.VirtualAddress);; entry += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto descriptor = read<IMAGE_IMPORT_DESCRIPTOR>(bytes, entry);
        if (descriptor.Name == 0) break;
        std::string name;
        for (std::size_t at = offsetOf(descriptor.Name); at < bytes.size() && bytes[at]; ++at) name += static_cast<char>(bytes[at]);
        names.insert(lowerCase(name));
    }
    return names;
}

std::wstring folderForCopy()
{
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    // The process id keeps drivers that run at the same time apart. GetTempPathW's result already
    // ends in a backslash.
    std::wstring folder = std::wstring(temporary) + L"planted-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// A screen reader's question of a field, which makes the program load the
// accessibility libraries.
void askAField(const ProgramWindow& program)
{
    // The answer itself is not used, only released: what matters is that the program had to handle
    // the question.
    IAccessible* accessible = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(program.control(controls::fieldId("kpp1")), static_cast<DWORD>(OBJID_CLIENT),
                                             __uuidof(IAccessible), reinterpret_cast<void**>(&accessible))))
        accessible->Release();
}

// The names of a list of libraries, one a line, "#" lines aside.
std::set<std::string> listedLibraries(const std::wstring& path)
{
    std::set<std::string> names;
    std::ifstream list(path.c_str());
    // The file is opened as text, but a carriage return may still end a line; it is cut, so
    // "ole32.dll\r" becomes "ole32.dll".
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') names.insert(lowerCase(line.substr(0, line.find_last_not_of("\r") + 1)));
    return names;
}

} // namespace

bool plantedLibrariesStayUnloaded(const std::wstring& program, const std::wstring& recorder, const std::wstring& knownList)
{
    const std::vector<unsigned char> bytes = fileBytes(program);
    const std::set<std::string> imported = importedLibraries(bytes);
    const std::set<std::string> known = listedLibraries(knownList);
    // With an empty list, known libraries would be planted too, so the check stops before it
    // creates any file.
    if (known.empty()) {
        std::printf("FAILED: no known libraries read from %s\n", wide_text::toUtf8(knownList).c_str());
        return false;
    }
    std::vector<std::string> planted;
    for (const std::string& name : libraryNames(bytes))
        if (!imported.count(name) && !known.count(name)) planted.push_back(name);
    // With nothing planted the check would pass without having tested anything, so that counts as
    // a failure.
    if (imported.empty() || planted.empty()) {
        std::printf("FAILED: no imports or no library names read from %s\n", wide_text::toUtf8(program).c_str());
        return false;
    }
    const std::wstring folder = folderForCopy();
    // The copy's file name has to be the one in overridesKey, or Wine would not apply the settings
    // to it.
    const std::wstring copy = folder + L"\\Velirad.exe";
    bool ok = CopyFileW(program.c_str(), copy.c_str(), FALSE) != 0;
    for (const std::string& name : planted)
        ok = ok && CopyFileW(recorder.c_str(), (folder + L"\\" + wide_text::toWide(name)).c_str(), FALSE) != 0;
    // Under Wine, a library found beside the program is loaded before
    // Wine's own, as Windows does with any library that is not one of its
    // known ones (Wine's setting for the program's file name alone; Windows
    // has no such key).
    const wchar_t* const overridesKey = L"Software\\Wine\\AppDefaults\\Velirad.exe\\DllOverrides";
    HKEY overrides = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, overridesKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &overrides, nullptr) == ERROR_SUCCESS) {
        for (const std::string& name : planted) {
            // Wine's setting names a library without its extension: "oleacc.dll" is written as
            // "oleacc".
            const std::wstring library = wide_text::toWide(name.substr(0, name.size() - 4));
            const wchar_t order[] = L"native,builtin";
            // The size is in bytes and includes the closing zero: 15 characters of two bytes, 30.
            RegSetValueExW(overrides, library.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(order), sizeof order);
        }
        RegCloseKey(overrides);
    }
    ProgramWindow started;
    // The overrides have to be written before this start. The key is deleted on this path as on
    // the normal one, so it does not affect later programs of the same name.
    if (!ok || !started.start(copy)) {
        RegDeleteKeyW(HKEY_CURRENT_USER, overridesKey);
        std::printf("FAILED: the copy beside the planted libraries did not start: %s\n", started.startFailure().c_str());
        return false;
    }
    askAField(started);
    // The records are looked at only after close(), so that loads up to the program's end are
    // counted and its files are no longer in use.
    const int code = started.close();
    RegDeleteKeyW(HKEY_CURRENT_USER, overridesKey);
    bool noneLoaded = true;
    for (const std::string& name : planted) {
        // The record is a file beside the library, such as "oleacc.dll.loaded"; its existence is
        // the only sign of a load.
        const std::wstring record = folder + L"\\" + wide_text::toWide(name) + L".loaded";
        const bool loaded = GetFileAttributesW(record.c_str()) != INVALID_FILE_ATTRIBUTES;
        std::printf("  %-52s %s\n", (name + " planted beside the program").c_str(), loaded ? "FAILED: loaded" : "not loaded");
        noneLoaded = noneLoaded && !loaded;
        DeleteFileW(record.c_str());
        DeleteFileW((folder + L"\\" + wide_text::toWide(name)).c_str());
    }
    DeleteFileW(copy.c_str());
    // Removes only an empty folder, so it comes after the planted libraries, their records and the
    // copy are deleted.
    RemoveDirectoryW(folder.c_str());
    if (code != 0) std::printf("FAILED: the copy ended with exit code %d\n", code);
    // An exit code other than 0 fails the check even if no planted library was loaded.
    return noneLoaded && code == 0;
}
