# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for WebAssembly with Debian's emscripten (em++, as emcmake
# sets it up): what every WebAssembly build of Velirad shares, its tests
# under node and the web page alike. Debian's emcc runs its JavaScript
# tools with node, which finds their modules only with
# NODE_PATH=/usr/share/nodejs in the environment (the presets set it).
find_file(VELIRAD_EMSCRIPTEN_TOOLCHAIN Emscripten.cmake
          PATHS /usr/share/emscripten/cmake/Modules/Platform
          NO_DEFAULT_PATH REQUIRED)
# Programs run under node. Node 18 and later have a fetch of their own,
# which this emscripten's loader would take to read the .wasm file from a
# path, and fails; without it, the loader reads the file.
find_program(VELIRAD_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELIRAD_NODE} --no-experimental-fetch)
include(${VELIRAD_EMSCRIPTEN_TOOLCHAIN})
# The core reports arithmetic faults as C++ exceptions, which emscripten
# compiles out unless told.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
