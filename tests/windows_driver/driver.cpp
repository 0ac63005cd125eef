// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the Windows program through its window as a user would, case by
// case, and compares what it shows with the in-memory form after the same
// edits. Prints a line for each case; exits 1 if any failed. The cases are
// in files by family (driver_cases.h); the other modes start the program
// for the installer's check, the benchmarks and the runs at another scale.
//   velirad_driver.exe Velirad.exe
#include "tests/windows_driver/box_timing.h"
#include "tests/windows_driver/chooser_accessible_check.h"
#include "tests/windows_driver/driver_benchmark.h"
#include "tests/windows_driver/driver_cases.h"
#include "tests/windows_driver/dots_per_inch.h"
#include "tests/windows_driver/event_sequences.h"
#include "tests/windows_driver/installer_pages.h"
#include "tests/windows_driver/manifest_check.h"
#include "tests/windows_driver/planted_libraries.h"
#include "tests/windows_driver/program_window.h"
#include "win/control_ids.h"
#include "win/platform/wide_text.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace ids = controls;

namespace {

// The table of cases on one start of the program; 0 when every case passed.
int runCases(const std::wstring& path)
{
    Session session;
    session.path = path;
    if (!session.program.start(path)) {
        std::printf("the program did not start: %s\n", session.program.startFailure().c_str());
        return 1;
    }
    const Case cases[] = {{"start-up texts, title, a menu bar", startupTexts},
                          {"one click of Button1", oneClick},
                          {"a typed character in every field", typedInEveryField},
                          {"a field: clipboard, undo, clicks, screen reader", fieldEditing},
                          {"kpp3 \"0\" after a pass: a box for every pass", kpp3FaultBoxes},
                          {"kpp1: lone surrogates and U+FFFD, a pass each", unpairedHalves},
                          {"the About window, twice, modal", aboutTwice},
                          {"Tab order, whole text selected", tabOrder},
                          {"chooser: arrows, completion, Backspace, the list, leaving", chooserPaths},
                          {"chooser: the open list opened and left every way", chooserLeavingTheOpenList},
                          {"chooser: an arrow or a click on another item picks", chooserPicksInTheOpenList},
                          {"chooser: a combo box, its box, arrow and list (MSAA)",
                           [](Session& run) { return chooserAccessibleDifference(run.program); }},
                          {"Return presses the focused button", returnOnTheButton},
                          {"resizing moves no control", resizing},
                          {"the manifest read back, Common Controls 6 loaded", manifest},
                          {"dots per inch changed: 144, 120, 96, both windows", dpiChanges}};
    int failures = 0;
    for (const auto& [name, run] : cases) {
        const std::string failure = run(session);
        std::printf("%-52s %s\n", name, failure.empty() ? "ok" : ("FAILED: " + failure).c_str());
        std::fflush(stdout);
        failures += !failure.empty();
    }
    const int code = session.program.close();
    std::printf("%-52s %s\n", "closing: exit code 0", code == 0 ? "ok" : ("FAILED: " + std::to_string(code)).c_str());
    failures += code != 0;

    return failures == 0 ? 0 : 1;
}

// A random keyboard sequence against the model of the window, on a fresh
// start; a failure prints the seed and the shortest sequence found. A
// program that did not start is said so, and no sequence is shortened.
int runSequence(const std::wstring& path, std::uint32_t seed)
{
    using velirad::window_model::UserEvent;
    const std::vector<UserEvent> events = keyboardEvents(seed, 150);
    const auto failure = firstDifference(path, events);
    std::string result = "ok";
    if (failure && !failure->event) result = "FAILED before the first event: " + failure->what;
    else if (failure) result = "FAILED after event " + std::to_string(*failure->event + 1) + ": " + failure->what;
    std::printf("random events, seed %u: %zu events %s\n", seed, events.size(), result.c_str());
    if (failure && failure->event) {
        std::vector<UserEvent> failing(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(*failure->event + 1));
        const auto run = [&path](const std::vector<UserEvent>& tried) { return firstDifference(path, tried); };
        for (const UserEvent& event : velirad::window_model::shortest(failing, run, 25))
            std::printf("  %s\n", event.describe().c_str());
    }
    std::fflush(stdout);
    return failure ? 1 : 0;
}

// A program started and checked on its own, outside the table of cases:
// one line of what was seen, and 0 when it is as it must be.

// At another dots per inch, every control's place and size scale from the layout's 96.
int runAtDotsPerInch(int dpi, const std::wstring& path)
{
    ProgramWindow program;
    if (!program.start(path)) {
        std::printf("the program did not start: %s\n", program.startFailure().c_str());
        return 1;
    }
    const std::string failure = mainWindowLayoutDifference(program, dpi);
    const int code = program.close();
    std::printf("%-52s %s\n", ("every control scaled to " + std::to_string(dpi) + " dpi").c_str(),
                failure.empty() && code == 0 ? "ok" : ("FAILED: " + failure).c_str());
    return failure.empty() && code == 0 ? 0 : 1;
}

// A Velirad that stops answering: started, its window shown, its thread
// suspended; it is left so, for the installer to meet.
int startHung(const std::wstring& path)
{
    ProgramWindow program;
    if (!program.start(path)) {
        std::printf("the program did not start: %s\n", program.startFailure().c_str());
        return 1;
    }
    const bool hung = program.suspend();
    std::printf("started in %.0f ms, %s\n", program.startMilliseconds(), hung ? "hung" : "could not be suspended");
    return hung ? 0 : 1;
}

// An installed or unpacked program: it starts, shows its window, ends with 0.
int startOnly(const std::wstring& path)
{
    ProgramWindow program;
    const bool started = program.start(path);
    const bool texts = started && program.text(ids::fieldId("dvig")) == wide_text::toWide(velirad::fieldStartupTexts[0].text);
    const int code = started ? program.close() : -1;
    std::printf("started in %.0f ms, window %s, exit code %d%s%s\n", program.startMilliseconds(), texts ? "shown" : "missing",
                code, started ? "" : ": ", program.startFailure().c_str());
    return started && texts && code == 0 ? 0 : 1;
}

// A built or installed program's manifest, and the controls it loads.
int checkManifest(const std::wstring& path)
{
    std::string failure = manifestDifference(path);
    ProgramWindow program;
    if (failure.empty() && !program.start(path)) failure = program.startFailure();
    if (failure.empty()) failure = commonControlsDifference(program.process());
    if (program.form()) program.close();
    std::printf("%-52s %s\n", "the manifest read back, Common Controls 6 loaded", failure.empty() ? "ok" : ("FAILED: " + failure).c_str());
    return failure.empty() ? 0 : 1;
}

// An installer or uninstaller and its arguments, clicked through.
int clickThrough(int argc, wchar_t** argv)
{
    std::wstring commandLine = L"\"" + std::wstring(argv[2]) + L"\"";
    bool silent = false;
    for (int i = 3; i < argc; ++i) {
        commandLine += L" " + std::wstring(argv[i]);
        silent = silent || std::wstring(argv[i]) == L"/S";
    }
    const int code = clickThroughPages(commandLine, silent);
    std::printf("exit code %d\n", code);
    return code == 0 ? 0 : 1;
}

// A copy of the program among planted libraries: it loads its own from the
// system folder only.
int checkPlanted(const std::wstring& library, const std::wstring& knownLibraries, const std::wstring& path)
{
    const bool ok = plantedLibrariesStayUnloaded(path, library, knownLibraries);
    std::printf("%-52s %s\n", "no planted library loaded", ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    // Other windows' places and sizes as they are: to a process that is not
    // aware of dots per inch, Windows (and Wine 10) gives them scaled to 96.
    SetProcessDPIAware();
    // For the accessible objects the fields give.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::wstring mode = argc >= 2 ? argv[1] : L"";
    if (argc >= 4 && mode == L"--bench") return benchmark(argv[2], argv[3], argc > 4 ? _wtoi(argv[4]) : 9);
    if (argc >= 4 && mode == L"--dpi") return runAtDotsPerInch(_wtoi(argv[2]), argv[3]);
    if (argc >= 4 && mode == L"--box-timing") {
        std::vector<std::size_t> lengths;
        for (int i = 3; i < argc; ++i) lengths.push_back(static_cast<std::size_t>(_wtoi(argv[i])));
        return boxTiming(argv[2], lengths);
    }
    if (argc >= 3 && mode == L"--hang") return startHung(argv[2]);
    if (argc >= 3 && mode == L"--start-only") return startOnly(argv[2]);
    if (argc >= 3 && mode == L"--manifest") return checkManifest(argv[2]);
    if (argc >= 3 && mode == L"--pages") return clickThrough(argc, argv);
    if (argc >= 5 && mode == L"--planted") return checkPlanted(argv[2], argv[3], argv[4]);
    if (argc >= 3 && mode == L"--cases") return runCases(argv[2]);
    if (argc >= 4 && mode == L"--seed") return runSequence(argv[3], static_cast<std::uint32_t>(_wtoi(argv[2])));
    if (argc < 2) {
        std::fprintf(stderr, "usage: velirad_driver [--cases | --seed N] PROGRAM.exe | --bench PROGRAM.exe MINIMAL.exe [RUNS]\n");
        return 2;
    }
    int failures = runCases(argv[1]);
    for (const std::uint32_t seed : {1u, 2u, 3u}) failures += runSequence(argv[1], seed);
    return failures == 0 ? 0 : 1;
}
