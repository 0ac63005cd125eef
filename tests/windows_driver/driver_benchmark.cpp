// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows_driver/driver_benchmark.h"

#include "tests/windows_driver/program_window.h"
#include "win/control_ids.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace ids = controls;

namespace {

// Takes a copy, so sorting leaves the caller's order alone. There must be at least one value; for
// an even count it is the upper of the middle two: of 40 keys, the 21st smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A character typed and deleted in turn, 40 times: the milliseconds of each.
std::vector<double> keysIn(const ProgramWindow& window, int fieldId)
{
    window.focus(window.control(fieldId));
    std::vector<double> keys;
    // Even turns type a 1 and odd turns delete it, so the text does not grow over the 40 keys; the
    // times of both kinds go into one list.
    for (int i = 0; i < 40; ++i) keys.push_back(window.timedCharacter(fieldId, i % 2 ? L'\b' : L'1'));
    return keys;
}

// The median start-up time of both programs over the given runs, which must be at least 1; one
// failed start ends the benchmark.
bool startUp(const std::wstring& program, const std::wstring& minimal, int runs)
{
    std::vector<double> ours, least;
    for (int run = 0; run < runs; ++run) {
        // Both programs start once in each run, so a machine that slows down midway weighs on both
        // medians alike.
        for (auto* times : {&ours, &least}) {
            ProgramWindow started;
            if (!started.start(times == &ours ? program : minimal)) {
                std::printf("%s\n", started.startFailure().c_str());
                return false;
            }
            times->push_back(started.startMilliseconds());
            started.close();
        }
    }
    // The last figure is a ratio: medians of 60 ms and 40 ms print as 1.50x.
    std::printf("start-up, median of %d: %.1f ms, the least program with the same controls %.1f ms: %.2fx\n", runs,
                median(ours), median(least), median(ours) / median(least));
    return true;
}

// The same keys in a field of the least program, which has no handler
// behind it: what Wine's input, the field and the driver's polling cost alone.
bool keysWithNoPass(const std::wstring& minimal)
{
    ProgramWindow bare;
    if (!bare.start(minimal)) {
        std::printf("%s\n", bare.startFailure().c_str());
        return false;
    }
    std::printf("the same key in the least program's field, with no pass behind it: median %.2f ms\n",
                median(keysIn(bare, ids::firstField)));
    bare.close();
    return true;
}

// One timing for each length, not a median; the character typed is gone when the next length
// replaces the whole text.
void keysInLongTexts(const ProgramWindow& window)
{
    const int koleso = ids::fieldId("koleso");
    std::printf("%12s %12s\n", "characters", "key (ms)");
    for (int length : {1000, 10000, 30000, 60000, 100000, 1000000}) {
        // Ten digits at a time overshoot the length, so the text is cut back: for 1000 it grows to
        // 1003 first.
        std::wstring text = L"0.7";
        while (static_cast<int>(text.size()) < length) text += L"1234567890";
        text.resize(static_cast<std::size_t>(length));
        SendMessageW(window.control(koleso), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        window.focus(window.control(koleso));
        // Equal ends select nothing and put the caret after the last character, so the key adds to
        // the text instead of replacing it.
        SendMessageW(window.control(koleso), EM_SETSEL, static_cast<WPARAM>(length), length);
        std::printf("%12d %12.1f\n", length, window.timedCharacter(koleso, L'1'));
        std::fflush(stdout);
    }
}

} // namespace

int benchmark(const std::wstring& program, const std::wstring& minimal, int runs)
{
    if (!startUp(program, minimal, runs)) return 1;
    ProgramWindow window;
    if (!window.start(program)) {
        std::printf("%s\n", window.startFailure().c_str());
        return 1;
    }
    const std::vector<double> keys = keysIn(window, ids::fieldId("dvig"));
    std::printf("a key in dvig, ordinary text: median %.2f ms, worst %.2f ms\n", median(keys),
                *std::max_element(keys.begin(), keys.end()));
    if (!keysWithNoPass(minimal)) return 1;
    // Last, as it leaves a million characters in the field.
    keysInLongTexts(window);
    window.close();
    return 0;
}
