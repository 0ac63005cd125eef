# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Velirad, its tests and its Debian package for 64-bit ARM
# Linux with Debian's cross compilers (g++-aarch64-linux-gnu) and Qt of the
# arm64 architecture (qt6-base-dev:arm64 and its siblings, installed beside
# the amd64 ones in the same /usr). The tests run under qemu-aarch64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config of the target")
# Qt's code generators (moc, uic, rcc) are the build machine's.
set(QT_HOST_PATH /usr CACHE PATH "Qt of the build machine")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Qt's CMake files of the build machine")
# Not with -L: the arm64 loader and libraries are where a native system has
# them (/lib/ld-linux-aarch64.so.1, /usr/lib/aarch64-linux-gnu), and with
# -L /usr/aarch64-linux-gnu the Qt Test programs hang.
find_program(VELIRAD_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELIRAD_QEMU_AARCH64})
# The package is for arm64, whatever the build machine is.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
