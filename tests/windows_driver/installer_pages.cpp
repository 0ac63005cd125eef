// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows_driver/installer_pages.h"

#include "tests/windows_driver/program_window.h"
#include "win/control_ids.h"
#include "win/platform/wide_text.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace {

// Starts a wizard and clicks it through to its end by polling the desktop. Each round gathers the
// visible dialogs, prints a title and heading that differ from the last printed, and presses each
// dialog's default button if it can be pressed. Windows are looked up by class and not by process,
// so a dialog belonging to a second process is handled too. The loop therefore ends on two
// conditions together: the started process is gone and the dialogs have stayed away for a while.
BOOL CALLBACK addShownDialog(HWND window, LPARAM list)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) == L"#32770" && IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> shownDialogs()
{
    std::vector<HWND> found;
    EnumWindows(addShownDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring textOf(HWND window)
{
    wchar_t buffer[1024] = {};
    if (window) GetWindowTextW(window, buffer, 1024);
    return buffer;
}

// A page's heading (the Modern UI's header text, control 1037) or a
// message box's text (control 0xFFFF).
std::wstring headingOf(HWND dialog)
{
    if (HWND box = GetDlgItem(dialog, 0xFFFF)) return textOf(box);
    return textOf(GetDlgItem(dialog, 1037));
}

// Clicks the dialog's default button if it is shown and enabled; whether it did.
bool clickDefault(HWND dialog)
{
    if (!IsWindowEnabled(dialog)) return false; // a message box of its own is over it
    const LRESULT answer = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    // A box of Yes and No may name no default: its first button, Yes, is.
    int id = HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : IDOK;
    if (!GetDlgItem(dialog, id) && GetDlgItem(dialog, IDYES)) id = IDYES;
    HWND button = GetDlgItem(dialog, id);
    if (!button || !IsWindowVisible(button) || !IsWindowEnabled(button)) return false;
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return true;
}

} // namespace

int clickThroughPages(const std::wstring& commandLine, bool silent)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring line = commandLine;
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::printf("could not start %s: error %lu\n", wide_text::toUtf8(commandLine).c_str(), GetLastError());
        return -1;
    }
    CloseHandle(process.hThread);
    std::wstring lastSeen;
    DWORD quietSince = GetTickCount();
    const DWORD started = quietSince;
    for (;;) {
        const bool ended = WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
        const std::vector<HWND> dialogs = shownDialogs();
        if (!dialogs.empty()) quietSince = GetTickCount();
        for (HWND dialog : dialogs) {
            std::wstring seen = textOf(dialog) + L" | " + headingOf(dialog);
            // The folder page's "Space required", on the page inside the window.
            if (HWND page = FindWindowExW(dialog, nullptr, L"#32770", nullptr); page && GetDlgItem(page, 1023))
                seen += L" | " + textOf(GetDlgItem(page, 1023));
            if (seen != lastSeen) {
                std::printf("  %s\n", wide_text::toUtf8(seen).c_str());
                std::fflush(stdout);
                lastSeen = seen;
            }
            if (clickDefault(dialog)) Sleep(400);
        }
        if (ended && GetTickCount() - quietSince > 3000) break;
        if (GetTickCount() - started > 120000) {
            std::printf("the pages did not end within two minutes\n");
            TerminateProcess(process.hProcess, 1);
            CloseHandle(process.hProcess);
            return -1;
        }
        Sleep(100);
    }
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    // The finish page's "Run Velirad", left checked; a silent run has none.
    if (silent) return static_cast<int>(code);
    HWND program = nullptr;
    waitFor([&] { return (program = FindWindowW(controls::mainWindowClass, nullptr)) != nullptr; }, 2000);
    if (program) {
        std::printf("  the last page started Velirad: \"%s\", closed\n", wide_text::toUtf8(textOf(program)).c_str());
        PostMessageW(program, WM_CLOSE, 0, 0);
        waitFor([&] { return !IsWindow(program); }, 5000);
    }
    return static_cast<int>(code);
}
