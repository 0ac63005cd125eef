// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows_driver/box_timing.h"

#include "tests/windows_driver/program_window.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A text of the length on the clipboard, as another program leaves it.
bool putOnClipboard(const std::wstring& text)
{
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (!data) return false;
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    const bool put = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
    CloseClipboard();
    return put;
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
    std::printf("%10s %10s %10s %14s\n", "characters", "paste (ms)", "key (ms)", "Backspace (ms)");
    for (const std::size_t length : lengths) {
        // Pasted over the whole box, as a user puts a long text there: a
        // write from this process would carry the text through Wine's
        // server, which takes no message of 20 MB.
        if (!putOnClipboard(std::wstring(length, L'7'))) {
            std::printf("%10zu the clipboard took no text\n", length);
            return 1;
        }
        program.focusWithTextSelected(box);
        const auto started = Clock::now();
        program.keyWith(VK_CONTROL, 'V');
        DWORD_PTR result = 0;
        waitFor([&] {
            SendMessageTimeoutW(box, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 600000, &result);
            return result == length;
        }, 600000);
        const double set = millisecondsSince(started);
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
