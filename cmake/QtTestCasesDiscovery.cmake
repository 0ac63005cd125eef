# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run after a Qt Test program is built (QtTestCases.cmake): writes one
# add_test for each of its functions without data and for each row of the
# others, in the order the program runs them.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${TEST_ENVIRONMENT} ${TEST_EXECUTOR} ${TEST_EXECUTABLE} -datatags
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} -datatags failed (${result}):\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(command "")
foreach(word IN LISTS TEST_EXECUTOR ITEMS ${TEST_EXECUTABLE})
  string(APPEND command " [==[${word}]==]")
endforeach()
set(script "")
foreach(line IN LISTS lines)
  # "Class function" or "Class function tag", the tag possibly with spaces.
  if(NOT line MATCHES "^([^ ]+) ([^ ]+)( (.*))?$")
    continue()
  endif()
  set(function ${CMAKE_MATCH_2})
  set(tag "${CMAKE_MATCH_4}")
  if(function STREQUAL "initTestCase" OR function STREQUAL "cleanupTestCase")
    continue()
  endif()
  if(tag STREQUAL "")
    set(name "${TEST_PREFIX}:${function}")
    set(selector "${function}")
  else()
    set(name "${TEST_PREFIX}:${function}:${tag}")
    set(selector "${function}:${tag}")
  endif()
  string(APPEND script
    "add_test([==[${name}]==]${command} [==[${selector}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${TEST_ENVIRONMENT}]==] TIMEOUT ${TEST_TIMEOUT})\n")
endforeach()
if(script STREQUAL "")
  message(FATAL_ERROR "${TEST_EXECUTABLE} -datatags listed no test")
endif()
file(WRITE ${CASES_FILE} "${script}")
