// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Uninstall.exe of an installed Velirad: runs the installer's uninstaller
// (Uninstall-Velirad.dat, beside it) from a copy in the temporary folder,
// on this folder, with the arguments it was given, and waits for it, so
// that whoever ran Uninstall.exe (the list of programs, a script) gets the
// uninstall's exit code once it has ended. The uninstaller itself would
// return at once and go on in a copy of itself; run in place, it could not
// remove its own file, which it keeps open.
#include <windows.h>

#include <string>

namespace {

std::wstring modulePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int)
{
    const std::wstring self = modulePath();
    const std::size_t slash = self.find_last_of(L'\\');
    if (slash == std::wstring::npos) return ERROR_PATH_NOT_FOUND;
    const std::wstring folder = self.substr(0, slash);
    wchar_t temporary[MAX_PATH + 1] = {};
    if (!GetTempPathW(MAX_PATH + 1, temporary)) return static_cast<int>(GetLastError());
    const std::wstring copy = std::wstring(temporary) + L"Velirad-uninstall-" + std::to_wstring(GetCurrentProcessId()) + L".exe";
    if (!CopyFileW((folder + L"\\Uninstall-Velirad.dat").c_str(), copy.c_str(), FALSE)) return static_cast<int>(GetLastError());
    // _?= last, unquoted: the folder to uninstall, and no copy of its own.
    std::wstring command = L"\"" + copy + L"\" " + arguments + L" _?=" + folder;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(copy.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, temporary, &startup, &process)) {
        const DWORD error = GetLastError();
        DeleteFileW(copy.c_str());
        return static_cast<int>(error);
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    DeleteFileW(copy.c_str());
    return static_cast<int>(code);
}
