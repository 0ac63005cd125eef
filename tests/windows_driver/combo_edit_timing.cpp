// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The time the system's COMBOBOX takes in its edit box holding a text of
// each length given: to take the text, then a typed character at its end
// and a Backspace after it, each until the window has repainted. The
// gearbox chooser of the Windows program was such a box, and is a box of
// its own over a field for what this measures (docs/windows.md).
//   run_under_wine.sh WINE PREFIX velirad_combo_edit_timing.exe 10000 30000 100000
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr,
                                  nullptr, nullptr);
    HWND combo = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_AUTOHSCROLL, 10, 10, 145,
                                 200, parent, nullptr, nullptr, nullptr);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!combo || !GetComboBoxInfo(combo, &info)) {
        std::printf("no COMBOBOX was made\n");
        return 1;
    }
    HWND edit = info.hwndItem;
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    std::printf("%10s %10s %14s %14s\n", "characters", "set (ms)", "a key (ms)", "Backspace (ms)");
    for (int i = 1; i < argc; ++i) {
        const auto length = static_cast<std::size_t>(std::wcstoul(argv[i], nullptr, 10));
        const std::wstring text(length, L'7');
        auto start = std::chrono::steady_clock::now();
        SetWindowTextW(edit, text.c_str());
        UpdateWindow(parent);
        const double set = millisecondsSince(start);
        SetFocus(edit);
        SendMessageW(edit, EM_SETSEL, length, static_cast<LPARAM>(length));
        start = std::chrono::steady_clock::now();
        SendMessageW(edit, WM_CHAR, L'1', 0);
        UpdateWindow(parent);
        const double key = millisecondsSince(start);
        start = std::chrono::steady_clock::now();
        SendMessageW(edit, WM_CHAR, L'\b', 0);
        UpdateWindow(parent);
        const double backspace = millisecondsSince(start);
        if (static_cast<std::size_t>(GetWindowTextLengthW(edit)) != length) std::printf("the box lost characters\n");
        std::printf("%10zu %10.1f %14.1f %14.1f\n", length, set, key, backspace);
        std::fflush(stdout);
    }
    DestroyWindow(parent);
    return 0;
}
