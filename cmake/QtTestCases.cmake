# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Registers a Qt Test program's cases one by one, each row of a data-driven
# function as a test of its own, so that CTest runs the long ones side by
# side. The rows are read from the built program (-datatags) after each
# build, as gtest_discover_tests does for GoogleTest; in a cross build the
# program runs, then and as each test, under CMAKE_CROSSCOMPILING_EMULATOR.
#   velirad_qt_test_cases(TARGET ENVIRONMENT "VAR=value;..." [TIMEOUT seconds])
set(VELIRAD_QT_TEST_CASES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/QtTestCasesDiscovery.cmake)

function(velirad_qt_test_cases target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "ENVIRONMENT")
  set(cases ${CMAKE_CURRENT_BINARY_DIR}/${target}_cases.cmake)
  set(include ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 1500)
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
            -D "TEST_EXECUTOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
            -D "TEST_PREFIX=${target}"
            -D "TEST_ENVIRONMENT=${arg_ENVIRONMENT}"
            -D "TEST_TIMEOUT=${arg_TIMEOUT}"
            -D "CASES_FILE=${cases}"
            -P ${VELIRAD_QT_TEST_CASES_SCRIPT}
    VERBATIM)
  file(WRITE ${include}
    "if(EXISTS \"${cases}\")\n"
    "  include(\"${cases}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()

# A Qt Test program of one source file, NAME.cpp, and its tests: the whole
# program as one test, or with CASES each row as a test of its own.
#   velirad_qt_test(NAME LINK libraries... ENVIRONMENT "VAR=value;..." [SOURCES more...] [CASES] [TIMEOUT seconds])
function(velirad_qt_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "CASES" "TIMEOUT" "LINK;ENVIRONMENT;SOURCES")
  add_executable(${name} ${name}.cpp ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LINK} velirad_warnings Qt6::Test)
  if(arg_CASES)
    # A TIMEOUT keyword with no value after it is a warning from CMake 3.31.
    set(timeout)
    if(arg_TIMEOUT)
      set(timeout TIMEOUT ${arg_TIMEOUT})
    endif()
    velirad_qt_test_cases(${name} ENVIRONMENT "${arg_ENVIRONMENT}" ${timeout})
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
endfunction()
