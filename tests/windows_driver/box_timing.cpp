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

// The program's processor time, user and kernel, in milliseconds.
double processorMilliseconds(HANDLE process)
{
    FILETIME created{}, ended{}, kernel{}, user{};
    if (!GetProcessTimes(process, &created, &ended, &kernel, &user)) return -1;
    const auto value = [](const FILETIME& time) {
        return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    };
    return (value(kernel) + value(user)) / 10000.0;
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
    std::printf("%10s %10s %10s %14s %22s %18s\n", "characters", "set (ms)", "key (ms)", "Backspace (ms)",
                "both keys' processor (ms)", "idle (% of a core)");
    for (const std::size_t length : lengths) {
        const std::wstring text(length, L'7');
        const auto started = Clock::now();
        DWORD_PTR result = 0;
        SendMessageTimeoutW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL, 600000, &result);
        program.settle();
        const double set = millisecondsSince(started);
        program.focus(box);
        SendMessageTimeoutW(box, EM_SETSEL, length, static_cast<LPARAM>(length), SMTO_NORMAL, 600000, &result);
        const double busyBefore = processorMilliseconds(program.process());
        const double key = program.timedCharacterIn(box, L'1');
        const double backspace = program.timedCharacterIn(box, L'\b');
        program.settle();
        const double before = processorMilliseconds(program.process());
        const double busy = before - busyBefore;
        Sleep(idleSeconds * 1000);
        const double idle = (processorMilliseconds(program.process()) - before) / (idleSeconds * 10.0);
        std::printf("%10zu %10.1f %10.1f %14.1f %22.1f %18.2f\n", length, set, key, backspace, busy, idle);
        std::fflush(stdout);
    }
    program.close();
    return 0;
}
