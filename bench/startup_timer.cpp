// Starts a program on an X display and measures the time until its first
// top-level window is mapped, then ends it and reads its peak memory.
// Usage: startup_timer RUNS PROGRAM; prints one line per run: seconds, KiB.
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    for (int run = 0; run < runs; ++run) {
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, True);
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            std::freopen("/dev/null", "w", stderr);
            execl(argv[2], argv[2], static_cast<char*>(nullptr));
            _exit(127);
        }
        XEvent event;
        do XNextEvent(display, &event);
        while (event.type != MapNotify);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        kill(child, SIGTERM);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        std::printf("%.4f %ld\n", elapsed.count(), usage.ru_maxrss);
    }
    XCloseDisplay(display);
    return 0;
}
