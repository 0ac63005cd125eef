// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/build_config.h"
#include "ui/display_check.h"
#include "ui/layout_font.h"
#include "ui/message_box_reporter.h"
#include "ui/program_windows.h"
#include "ui/qt_application_title.h"
#include "ui/qt_translations.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[])
{
    // This comes before QApplication because its constructor ends the process when it cannot open
    // a display; here the user gets a message and exit code 1 instead.
    DisplayChoice display = chooseDisplay(argc, argv);
    if (!display.canOpen) {
        std::fprintf(stderr, "%s\n", display.problem.c_str());
        return 1;
    }
    // Qt reads this variable while QApplication is constructed, so it must be set before that. An
    // empty choice leaves the environment as the user set it.
    if (!display.platform.empty()) qputenv("QT_QPA_PLATFORM", display.platform.c_str());
    std::optional<PlatformStart> starting(std::in_place, argc, argv);
    QApplication application(argc, argv);
    // Ended here by hand, as both would otherwise last until main returns.
    starting.reset();
    display.heldConnection.reset();
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELIRAD_APP_ID));
    installQtTranslations(application);
    installLayoutFontSubstitutes();
    application.setWindowIcon(QIcon(QStringLiteral(":/velirad.xpm")));
    MessageBoxReporter reporter(applicationTitle(QCoreApplication::applicationFilePath()));

    // Declared after the reporter, so destroyed before it: the main window is given a reference to
    // it.
    ProgramWindows windows(reporter);
    windows.Form1.show();
    return application.exec();
}
