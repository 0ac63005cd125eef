// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows_driver/box_timing.h"

#include "tests/windows_driver/program_window.h"

#include <windows.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int boxTiming(const std::wstring& path, const std::vector<std::size_t>& lengths)
{
    ProgramWindow program;
    if (!program.start(path)) {
        std::printf("the program did not start: %s\n", program.startFailure().c_str());
        return 1;
    }
    HWND box = program.chooserBox();
    constexpr int idleSeconds = 5;
    std::printf("%10s %10s %10s %14s\n", "characters", "set (ms)", "key (ms)", "Backspace (ms)");
    for (const std::size_t length : lengths) {
        const std::wstring text(length, L'7');
        const auto started = Clock::now();
        DWORD_PTR result = 0;
        SendMessageTimeoutW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL, 600000, &result);
        program.settle();
        const double set = millisecondsSince(started);
        program.focus(box);
        SendMessageTimeoutW(box, EM_SETSEL, length, static_cast<LPARAM>(length), SMTO_NORMAL, 600000, &result);
        const double key = program.timedCharacterIn(box, L'1');
        const double backspace = program.timedCharacterIn(box, L'\b');
        if (WaitForSingleObject(program.process(), 0) == WAIT_OBJECT_0) {
            std::printf("%10zu the program ended\n", length);
            return 1;
        }
        std::printf("%10zu %10.1f %10.1f %14.1f\n", length, set, key, backspace);
        // Windows' processor times of another process are not kept under
        // Wine: box_timing.sh reads the program's from Linux between these lines.
        program.settle();
        std::printf("idle from\n");
        std::fflush(stdout);
        Sleep(idleSeconds * 1000);
        std::printf("idle to\n");
        std::fflush(stdout);
    }
    program.close();
    return 0;
}
