# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the calculation core, the Windows program and their tests for
# 32-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-i686-posix); the
# tests run under Wine's 32-bit support (wine32, of the i386 architecture).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VELIRAD_WINE_NAMES wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
