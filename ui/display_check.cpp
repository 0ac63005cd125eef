// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/display_check.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__unix__) && !defined(__APPLE__)
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

#if defined(__unix__) && !defined(__APPLE__)

// Finds out which display servers can be reached and whether Qt must be told a platform.
// chooseDisplay() reads its variables through environment(), where an unset one and an empty one
// look the same. It probes a local display by connecting to its socket and closing it at once, and
// gathers what failed as Problem entries. These become one message only if neither X nor Wayland
// can open. Outside Unix, and on Apple's systems, it reports at once that a display can open.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether a server listens on a local socket; abstract: in the abstract
// namespace (a leading NUL), where X servers listen too.
bool answersAt(const std::string& path, bool abstract = false)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    // One byte is kept free, so a path in the zeroed address still ends with a NUL.
    if (path.size() + offset >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    // The exact length is given because in an abstract name trailing NULs would count as part of
    // it. "/tmp/.X11-unix/X0" has 17 characters, so the abstract form takes 18 bytes of sun_path.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(socket);
    return connected;
}

bool answersOnLoopback(int port)
{
    addrinfo hints{};
    // The address family stays unspecified, so localhost may give both IPv6 and IPv4 addresses;
    // the loop tries them in turn until one accepts.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo("localhost", std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool connected = false;
    for (addrinfo* each = found; each && !connected; each = each->ai_next) {
        const int socket = ::socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
        if (socket < 0) continue;
        connected = ::connect(socket, each->ai_addr, each->ai_addrlen) == 0;
        ::close(socket);
    }
    freeaddrinfo(found);
    return connected;
}

// Whether the X server that DISPLAY names answers. A display on another
// host is taken as it is: only Qt can tell, and it may take long.
bool xServerAnswers(const std::string& display)
{
    // The last colon is the separator, since an IPv6 host has colons of its own: "::1:0" is host
    // "::1" and display 0.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) return false;
    const std::string host = display.substr(0, colon);
    // The screen number after the dot is dropped: "localhost:10.0" gives "10". Without a dot the
    // count is larger than the string, and substr() stops at its end.
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    // X displays are numbered from 0 to 65535 - 6000, the ports they listen on.
    int displayNumber = 0;
    // The whole of the number must be digits: from_chars() stops at the first other character, and
    // the comparison of end then refuses the name.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), displayNumber);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || displayNumber < 0
        || displayNumber > 65535 - 6000)
        return false;
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + number;
        return answersAt(path, true) || answersAt(path);
    }
    // Display 10 listens on port 6010; the range check above keeps the sum within 65535.
    if (host == "localhost" || host == "127.0.0.1" || host == "::1") return answersOnLoopback(6000 + displayNumber);
    return true;
}

bool waylandPluginInstalled()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
    for (const QString& folder : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
        folders << folder + QStringLiteral("/platforms");
    // This variable names the folder of platform plugins itself, so "/platforms" is not added.
    const QString platformFolder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!platformFolder.isEmpty()) folders << platformFolder;
    for (const QString& folder : folders)
        if (!QDir(folder).entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty()) return true;
    return false;
}

// Both languages are kept side by side, so that each half of the final line lists the same
// problems in the same order.
struct Problem {
    std::string russian;
    std::string english;
};

#endif

} // namespace

DisplayChoice chooseDisplay(int argc, char* argv[])
{
    DisplayChoice choice;
#if defined(__unix__) && !defined(__APPLE__)
    if (!environment("QT_QPA_PLATFORM").empty()) return {true, {}, {}};
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return {true, {}, {}};

    const std::string display = environment("DISPLAY");
    std::string wayland = environment("WAYLAND_DISPLAY");
    const bool wantsX = !display.empty();
    // A Wayland session is tried even without WAYLAND_DISPLAY; the name then becomes wayland-0, as
    // in Wayland's own client library.
    const bool wantsWayland = !wayland.empty() || environment("XDG_SESSION_TYPE") == "wayland";
    if (!wantsX && !wantsWayland) {
        choice.problem = "velirad: нет дисплея для окна программы (не заданы DISPLAY и WAYLAND_DISPLAY) / "
                         "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return choice;
    }

    std::vector<Problem> problems;
    const bool xOpens = wantsX && xServerAnswers(display);
    // The problem is noted even if Wayland opens later; it is then not reported.
    if (wantsX && !xOpens)
        problems.push_back({"нет X-сервера по адресу " + display, "no X server at " + display});
    bool waylandOpens = false;
    if (wantsWayland) {
        if (wayland.empty()) wayland = "wayland-0";
        const std::string runtime = environment("XDG_RUNTIME_DIR");
        // An absolute name is the socket's full path; another is looked for in the runtime folder,
        // so "wayland-0" with "/run/user/1000" gives "/run/user/1000/wayland-0".
        const std::string socket = wayland.front() == '/' || runtime.empty() ? wayland : runtime + "/" + wayland;
        if (!answersAt(socket)) {
            problems.push_back({"нет Wayland-композитора по адресу " + socket, "no Wayland compositor at " + socket});
        } else if (!waylandPluginInstalled()) {
            problems.push_back({"нет модуля Qt для Wayland (установите пакет qt6-wayland)",
                                "Qt's Wayland plugin is missing (install the package qt6-wayland)"});
        } else {
            waylandOpens = true;
        }
    }

    choice.canOpen = xOpens || waylandOpens;
    // If both can open, the platform stays empty and Qt chooses.
    if (xOpens && !waylandOpens) choice.platform = "xcb";
    else if (waylandOpens && !xOpens) choice.platform = "wayland";
    if (choice.canOpen) return choice;
    std::string russian;
    std::string english;
    for (const Problem& problem : problems) {
        russian += (russian.empty() ? "" : "; ") + problem.russian;
        english += (english.empty() ? "" : "; ") + problem.english;
    }
    // At least one problem is listed here: something was wanted, and neither display opened.
    choice.problem = "velirad: " + russian + " / " + english;
#else
    (void)argc;
    (void)argv;
    choice.canOpen = true;
#endif
    return choice;
}
