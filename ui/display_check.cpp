// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/display_check.h"

#include <cstdlib>
#include <cstring>

namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

bool displayAvailable(int argc, char* argv[])
{
#if defined(__unix__) && !defined(__APPLE__)
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    return false;
#else
    (void)argc;
    (void)argv;
    return true;
#endif
}

const char* const noDisplayMessage =
    "velirad: нет дисплея для окна программы (не заданы DISPLAY и WAYLAND_DISPLAY) / "
    "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n";
