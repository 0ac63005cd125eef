// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

// QTRY_VERIFY and QTRY_COMPARE: events are processed for up to five seconds
// until the condition holds, then it is checked as QVERIFY and QCOMPARE check
// it. Qt 6.8's own macros narrow a 64-bit count to int inside the test's
// function, which the warnings the tests build with refuse.
#define TRY_VERIFY(condition) \
    do { \
        static_cast<void>(QTest::qWaitFor([&] { return static_cast<bool>(condition); })); \
        QVERIFY(condition); \
    } while (false)
#define TRY_COMPARE(actual, expected) \
    do { \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); })); \
        QCOMPARE(actual, expected); \
    } while (false)
