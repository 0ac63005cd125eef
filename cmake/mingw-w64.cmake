# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What both MinGW-w64 toolchain files set, for the processor they name in
# CMAKE_SYSTEM_PROCESSOR and the Wine loader names in VELIRAD_WINE_NAMES.
set(CMAKE_SYSTEM_NAME Windows)
set(velirad_mingw ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)
set(CMAKE_C_COMPILER ${velirad_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${velirad_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${velirad_mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${velirad_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Debian's Wine packages put their loaders outside the PATH.
find_program(VELIRAD_WINE NAMES ${VELIRAD_WINE_NAMES} HINTS /usr/lib/wine REQUIRED)
# Without TMPDIR, which Wine 10's server aborts on whatever its value.
set(CMAKE_CROSSCOMPILING_EMULATOR env -u TMPDIR ${VELIRAD_WINE})
# The runtime is linked in, so the test programs run without MinGW's DLLs on the path.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
