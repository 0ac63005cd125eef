// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

// Where the program can show its window, found before Qt starts, since Qt
// aborts when the platform it picks cannot open. An X display that answers
// or a Wayland compositor that answers, with Qt's plugin for it installed;
// where only one of them can open, Qt is told to use that one. A platform
// chosen with QT_QPA_PLATFORM or -platform is left to Qt.
struct DisplayChoice {
    bool canOpen = false;
    // The platform Qt is to use, or empty to leave the choice to Qt.
    std::string platform;
    // Without a display: one line, in Russian and in English, of what is wrong.
    std::string problem;
    // The check's own connection to the X server, to be let go once Qt has
    // opened its own: an X server resets when its last client leaves, and
    // closes a connection that comes in during the reset.
    std::shared_ptr<void> heldConnection;
};

DisplayChoice chooseDisplay(int argc, char* argv[]);

// Held while Qt starts its platform (the QApplication's construction): a
// platform that cannot start, its plugin missing or failing, ends the
// program with one line that says so, and Qt's own lines of why, and
// status 1, where Qt would abort. Qt's other messages of that time are
// passed on when it has started.
class PlatformStart {
public:
    PlatformStart(int argc, char* argv[]);
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;
};
