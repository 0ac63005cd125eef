// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on an X display and waits for its first top-level window
// to be mapped.
//   window_probe time RUNS PROGRAM  - per run, prints the seconds to the first
//                                     window and the peak memory in KiB, then
//                                     ends the program
//   window_probe close PROGRAM      - closes that window as a window manager's
//                                     close box does, and exits with the
//                                     program's exit code (124 if it hangs)
//   window_probe check PROGRAM COMMAND [ARGUMENTS...]
//                                   - first runs COMMAND ARGUMENTS... WINDOW-ID
//                                     on the mapped window, then closes it as
//                                     above; fails if the command fails
// A program that ends, or shows no window within 30 s, fails either mode.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Started {
    pid_t pid;
    Window window; // None if the program exited or showed nothing in time
    double seconds;
    int exitCode;
};

int exitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Started startAndWaitForWindow(Display* display, const char* program, bool quiet)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (quiet && !std::freopen("/dev/null", "w", stderr)) _exit(126);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    // Waits for the map, but gives up when the program ends first or takes
    // longer than any sound start-up would.
    const auto deadline = start + std::chrono::seconds(30);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
                return {child, event.xmap.window, elapsed.count(), 0};
            }
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return {child, None, 0, exitCodeOf(status)};
        poll(&connection, 1, 100);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return {child, None, 0, 124};
}

int waitWithTimeout(pid_t child, int seconds, rusage* usage)
{
    for (int tenths = 0; tenths < seconds * 10; ++tenths) {
        int status = 0;
        if (wait4(child, &status, WNOHANG, usage) == child) return exitCodeOf(status);
        usleep(100'000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return 124;
}

void sendCloseRequest(Display* display, Window window)
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
}

// Runs the command with the window's id as its last argument; its exit code.
int runCheck(int argc, char* argv[], Window window)
{
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", window);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> arguments(argv, argv + argc);
        arguments.push_back(id);
        arguments.push_back(nullptr);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return exitCodeOf(status);
}

} // namespace

int main(int argc, char* argv[])
{
    const bool timing = argc == 4 && std::strcmp(argv[1], "time") == 0;
    const bool checking = argc >= 4 && std::strcmp(argv[1], "check") == 0;
    const bool closing = (argc == 3 && std::strcmp(argv[1], "close") == 0) || checking;
    if (!timing && !closing) {
        std::fprintf(stderr, "usage: %s time RUNS PROGRAM | close PROGRAM | check PROGRAM COMMAND [ARGUMENTS...]\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    if (closing) {
        const Started started = startAndWaitForWindow(display, argv[2], false);
        if (started.window == None) {
            std::printf("no window shown; exit code %d\n", started.exitCode);
            return started.exitCode ? started.exitCode : 1;
        }
        std::printf("window shown after %.3f s; closing it\n", started.seconds);
        std::fflush(stdout);
        usleep(300'000); // let it finish showing
        const int checked = checking ? runCheck(argc - 3, argv + 3, started.window) : 0;
        sendCloseRequest(display, started.window);
        const int code = waitWithTimeout(started.pid, 10, nullptr);
        std::printf("exit code %d\n", code);
        XCloseDisplay(display);
        if (checked != 0) {
            std::printf("the check of the window failed with exit code %d\n", checked);
            return 1;
        }
        return code;
    }
    const int runs = std::atoi(argv[2]);
    for (int run = 0; run < runs; ++run) {
        const Started started = startAndWaitForWindow(display, argv[3], true);
        if (started.window == None) {
            std::fprintf(stderr, "no window shown; exit code %d\n", started.exitCode);
            return 1;
        }
        kill(started.pid, SIGTERM);
        rusage usage{};
        waitWithTimeout(started.pid, 10, &usage);
        std::printf("%.4f %ld\n", started.seconds, usage.ru_maxrss);
    }
    XCloseDisplay(display);
    return 0;
}
