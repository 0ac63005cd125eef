// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/display_check.h"

#include <QDir>
#include <QLibraryInfo>
#include <QMessageLogContext>
#include <QStringList>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#if defined(__unix__) && !defined(__APPLE__)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#endif

namespace {

#if defined(__unix__) && !defined(__APPLE__)

// Finds out which display server can be opened before Qt starts, then watches Qt start.
// chooseDisplay connects to the X server and to the Wayland socket the environment asks for; a
// probe gives a Problem in two languages, or no value on success. If one of the two opens, its
// platform is named; if both do, the choice stays Qt's; if neither does, the problems are joined
// into one line. PlatformStart then holds Qt's messages in variables of this file, so one such
// object may live at a time. A fatal message ends the program; otherwise the destructor puts the
// former handler back and passes the messages on.
struct Problem {
    std::string russian;
    std::string english;
};

std::string environment(const char* name)
{
    // An unset variable comes out as an empty string, so callers treat unset and empty alike.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether a server listens on a local socket; abstract: in the abstract
// namespace (a leading NUL), where X servers listen too.
bool answersAt(const std::string& path, bool abstract = false)
{
    // The zeroed address supplies the NUL that ends a path, and the NUL that opens an abstract
    // name.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    // One byte is left over for the ending NUL: with Linux's 108 bytes, a path of 107 fits and one
    // of 108 is refused.
    if (path.size() + offset >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    // The length counts just the bytes used, since in the abstract namespace the zeros after the
    // name would belong to the name.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    // Connecting is the whole test: a socket file left behind without a listener refuses.
    const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(socket);
    return connected;
}

// Whether the X library opens DISPLAY, and its server has the screen the
// name gives: the X library reads the name, as Qt's own connection will
// (":0345", "unix:1", "host:0.0", ...). Empty when it opens, the connection
// then kept in held; else why not.
std::optional<Problem> xDisplayProblem(const std::string& display, std::shared_ptr<void>& held)
{
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
    std::optional<Problem> problem;
    // xcb_connect returns a connection object even when it fails, so the error has to be asked
    // for, and the object released in either case.
    const int error = xcb_connection_has_error(connection);
    if (error != 0 && error != XCB_CONN_CLOSED_INVALID_SCREEN) {
        problem = Problem{"нет X-сервера по адресу " + display, "no X server at " + display};
    } else if (error != 0 || screen < 0 || screen >= xcb_setup_roots_length(xcb_get_setup(connection))) {
        // For ":0.1" the screen is 1, which a server with one screen, number 0, does not have.
        const std::string number = std::to_string(screen);
        problem = Problem{"у X-сервера " + display + " нет экрана " + number,
                          "the X server at " + display + " has no screen " + number};
    }
    // The deleter carries the xcb type, so the header can hold the connection as a plain void
    // pointer.
    if (problem) xcb_disconnect(connection);
    else held = std::shared_ptr<void>(connection, [](void* open) { xcb_disconnect(static_cast<xcb_connection_t*>(open)); });
    return problem;
}

bool waylandPluginInstalled()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
    for (const QString& folder : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
        folders << folder + QStringLiteral("/platforms");
    // This folder is searched as it stands, while those of QT_PLUGIN_PATH get "/platforms" added:
    // "/a:/b" gives "/a/platforms" and "/b/platforms".
    const QString platformFolder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!platformFolder.isEmpty()) folders << platformFolder;
    for (const QString& folder : folders)
        if (!QDir(folder).entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty()) return true;
    return false;
}

// Whether the user named the platform (QT_QPA_PLATFORM, -platform): Qt
// then opens what was named, and says itself why it cannot.
bool platformNamed(int argc, char* argv[])
{
    if (!environment("QT_QPA_PLATFORM").empty()) return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    return false;
}

// Whether the Wayland compositor the session names (wayland-0 when it names
// none) answers, and Qt has its plugin for it. Empty when both; else why not.
std::optional<Problem> waylandProblem(std::string wayland)
{
    if (wayland.empty()) wayland = "wayland-0";
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    // "wayland-0" with the runtime folder "/run/user/1000" gives "/run/user/1000/wayland-0"; an
    // absolute name is used as it is. front() needs the name not to be empty, which the default
    // above sees to.
    const std::string socket = wayland.front() == '/' || runtime.empty() ? wayland : runtime + "/" + wayland;
    if (!answersAt(socket)) return Problem{"нет Wayland-композитора по адресу " + socket, "no Wayland compositor at " + socket};
    if (!waylandPluginInstalled())
        return Problem{"нет модуля Qt для Wayland (установите пакет qt6-wayland)",
                       "Qt's Wayland plugin is missing (install the package qt6-wayland)"};
    return std::nullopt;
}

// The problems in one line, in Russian, then in English.
std::string problemLine(const std::vector<Problem>& problems)
{
    std::string russian;
    std::string english;
    for (const Problem& problem : problems) {
        russian += (russian.empty() ? "" : "; ") + problem.russian;
        english += (english.empty() ? "" : "; ") + problem.english;
    }
    return "velirad: " + russian + " / " + english;
}

#endif

} // namespace

DisplayChoice chooseDisplay(int argc, char* argv[])
{
    DisplayChoice choice;
#if defined(__unix__) && !defined(__APPLE__)
    if (platformNamed(argc, argv)) return {true, {}, {}, {}};

    const std::string display = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    const bool wantsX = !display.empty();
    // A Wayland session counts even when it names no compositor; waylandProblem then tries the
    // default name.
    const bool wantsWayland = !wayland.empty() || environment("XDG_SESSION_TYPE") == "wayland";
    if (!wantsX && !wantsWayland) {
        choice.problem = "velirad: нет дисплея для окна программы (не заданы DISPLAY и WAYLAND_DISPLAY) / "
                         "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return choice;
    }

    std::vector<Problem> problems;
    // Both are probed even if the first opens, since the platform is named only when the other
    // fails.
    const std::optional<Problem> xProblem = wantsX ? xDisplayProblem(display, choice.heldConnection) : std::nullopt;
    const std::optional<Problem> waylandFails = wantsWayland ? waylandProblem(wayland) : std::nullopt;
    if (xProblem) problems.push_back(*xProblem);
    if (waylandFails) problems.push_back(*waylandFails);
    const bool xOpens = wantsX && !xProblem;
    const bool waylandOpens = wantsWayland && !waylandFails;

    choice.canOpen = xOpens || waylandOpens;
    if (xOpens && !waylandOpens) choice.platform = "xcb";
    else if (waylandOpens && !xOpens) choice.platform = "wayland";
    // A failure of one is not reported while the other opens.
    if (!choice.canOpen) choice.problem = problemLine(problems);
#else
    (void)argc;
    (void)argv;
    choice.canOpen = true;
#endif
    return choice;
}

namespace {

// Qt's message handler is a plain function without data of its own, so what it needs is kept here.
std::string startingPlatform;
QStringList heldMessages;
QtMessageHandler passedOn = nullptr;

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages << message;
        return;
    }
    // Qt's fatal message advises reinstalling; its warnings before it say what failed.
    QString why = heldMessages.join(QStringLiteral("; "));
    // Without earlier warnings, the first line of the fatal message has to serve as the reason.
    if (why.isEmpty()) why = message.section(u'\n', 0, 0);
    std::fprintf(stderr,
                 "velirad: платформа Qt «%s» не запустилась (нет её модуля или он не открыл дисплей) / "
                 "Qt's platform \"%s\" did not start (its plugin is missing or did not open a display): %s\n",
                 startingPlatform.c_str(), startingPlatform.c_str(), why.toLocal8Bit().constData());
    // _Exit does not flush the streams.
    std::fflush(stderr);
    (void)context;
    std::_Exit(1);
}

} // namespace

PlatformStart::PlatformStart(int argc, char* argv[])
{
    startingPlatform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    // The option goes before the variable, and the last one given wins; the bound leaves room for
    // the value after it.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) startingPlatform = argv[i + 1];
    heldMessages.clear();
    passedOn = qInstallMessageHandler(holdWhileStarting);
}

PlatformStart::~PlatformStart()
{
    // The former handler goes back first, or the messages passed on below would be held again.
    // They go on as warnings, whatever type they came with.
    qInstallMessageHandler(passedOn);
    for (const QString& message : std::exchange(heldMessages, {})) qWarning("%s", qPrintable(message));
}
