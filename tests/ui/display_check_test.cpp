// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/display_check.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// A server that answers on a local socket: in the abstract namespace, where
// X servers listen, or at a path, where Wayland compositors do.
class Listener {
public:
    Listener(const std::string& path, bool abstract)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        std::memcpy(address.sun_path + offset, path.data(), path.size());
        socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
        listening_ = socket_ >= 0 && ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), length) == 0
            && ::listen(socket_, 4) == 0;
    }
    ~Listener()
    {
        if (socket_ >= 0) ::close(socket_);
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    bool listening() const { return listening_; }

private:
    int socket_ = -1;
    bool listening_ = false;
};

void setEnvironment(const char* name, const QByteArray& value)
{
    if (value.isNull()) ::unsetenv(name);
    else ::setenv(name, value.constData(), 1);
}

} // namespace

// Which platform the program tells Qt to use, or why it cannot show its
// window, from the displays that answer. The X server is an Xvfb of the
// test's own with two screens, its display named as the rows spell it (%1
// its number); the Wayland compositor is a socket of the test's own; the
// Wayland plugin is a file of its name in a plugin folder of the test's own.
class DisplayCheckTest : public QObject {
    Q_OBJECT

    QProcess xServer_;
    QString xNumber_;

private slots:
    void initTestCase()
    {
        xServer_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("64x64x24"), QStringLiteral("-screen"),
                                               QStringLiteral("1"), QStringLiteral("64x64x24"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp"), QStringLiteral("-noreset")});
        QVERIFY2(xServer_.waitForStarted(), "Xvfb did not start");
        QVERIFY(QTest::qWaitFor([this] { return xServer_.canReadLine(); }, 20'000));
        xNumber_ = QString::fromLatin1(xServer_.readLine()).trimmed();
        QVERIFY(!xNumber_.isEmpty());
    }

    void cleanupTestCase()
    {
        xServer_.terminate();
        xServer_.waitForFinished();
    }

    void choosesFromWhatAnswers_data()
    {
        QTest::addColumn<QString>("display");          // DISPLAY, unset when null
        QTest::addColumn<bool>("waylandSession");      // WAYLAND_DISPLAY set
        QTest::addColumn<bool>("waylandAnswers");
        QTest::addColumn<bool>("waylandPlugin");
        QTest::addColumn<bool>("canOpen");
        QTest::addColumn<QString>("platform");         // empty: left to Qt
        QTest::addColumn<QString>("problem");
        const QString none; // no X display
        // A number no real server here uses.
        const QString noServer = QStringLiteral(":9473");
        QTest::newRow("X alone") << ":%1" << false << false << false << true << "xcb" << "";
#ifdef VELIRAD_XCB_UNIX_PATHS
        QTest::newRow("a unix: display") << "unix:/tmp/.X11-unix/X%1" << false << false << false << true << "xcb" << "";
#else
        QTest::newRow("a unix: display") << "unix:%1" << false << false << false << true << "xcb" << "";
#endif
        QTest::newRow("a number with a leading zero, as X reads it") << ":0%1" << false << false << false << true << "xcb" << "";
        QTest::newRow("a screen the server has") << ":%1.1" << false << false << false << true << "xcb" << "";
        QTest::newRow("a screen the server lacks")
            << ":%1.5" << false << false << false << false << "" << "has no screen 5";
        QTest::newRow("a display with no server") << noServer << false << false << false << false << "" << "no X server at :9473";
        QTest::newRow("a host that does not resolve")
            << "no-such-host.invalid:0.0" << false << false << false << false << "" << "no X server at no-such-host.invalid:0.0";
        QTest::newRow("a name X does not read") << "velirad" << false << false << false << false << "" << "no X server at velirad";
        QTest::newRow("Wayland alone, its plugin installed") << none << true << true << true << true << "wayland" << "";
        QTest::newRow("X and Wayland both answer: Qt chooses") << ":%1" << true << true << true << true << "" << "";
        QTest::newRow("X and a Wayland compositor without Qt's plugin")
            << ":%1" << true << true << false << true << "xcb" << "";
        QTest::newRow("neither answers") << noServer << true << false << true << false << ""
                                         << "no X server at :9473; no Wayland compositor at ";
    }

    void choosesFromWhatAnswers()
    {
        QFETCH(QString, display);
        QFETCH(bool, waylandSession);
        QFETCH(bool, waylandAnswers);
        QFETCH(bool, waylandPlugin);
        QFETCH(bool, canOpen);
        QFETCH(QString, platform);
        QFETCH(QString, problem);
        // Qt's own plugin folder is searched too, and the test cannot take
        // the plugin away from it: a compositor without the plugin needs a
        // machine without qt6-wayland.
        if (waylandAnswers && !waylandPlugin && !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
                                   .entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files)
                                   .isEmpty())
            QSKIP("Qt's Wayland plugin is installed on this machine (qt6-wayland)");

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::string runtime = folder.path().toStdString();
        const QString plugins = folder.filePath(QStringLiteral("plugins"));
        QVERIFY(QDir().mkpath(plugins + QStringLiteral("/platforms")));
        if (waylandPlugin) {
            QFile plugin(plugins + QStringLiteral("/platforms/libqwayland-generic.so"));
            QVERIFY(plugin.open(QIODevice::WriteOnly));
        }
        std::optional<Listener> wayland;
        if (waylandAnswers) QVERIFY(wayland.emplace(runtime + "/wayland-test", false).listening());

        setEnvironment("QT_QPA_PLATFORM", {});
        setEnvironment("DISPLAY", display.isNull() ? QByteArray() : display.arg(xNumber_).toLocal8Bit());
        setEnvironment("WAYLAND_DISPLAY", waylandSession ? QByteArray("wayland-test") : QByteArray());
        setEnvironment("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
        setEnvironment("XDG_SESSION_TYPE", {});
        setEnvironment("QT_PLUGIN_PATH", plugins.toLocal8Bit());
        char name[] = "velirad";
        char* argv[] = {name, nullptr};
        const DisplayChoice choice = chooseDisplay(1, argv);

        QVERIFY2(choice.canOpen == canOpen, choice.problem.c_str());
        QCOMPARE(choice.heldConnection != nullptr, canOpen && !display.isNull());
        QCOMPARE(QString::fromStdString(choice.platform), platform);
        if (problem.isEmpty()) QCOMPARE(QString::fromStdString(choice.problem), QString());
        else QVERIFY2(QString::fromStdString(choice.problem).contains(problem), choice.problem.c_str());
    }
};

QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "display_check_test.moc"
