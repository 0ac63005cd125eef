// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's memory around one long paste: the resident size before,
// after a paste of the given number of digits into the axle ratio field, at
// the peak of the digit typed after it, and after the field is emptied again;
// and the time from that key's X event until the passes are done and the
// window has repainted. The key goes through the X server (xdotool), so run
// it on a display:
//
//   xvfb-run -a velirad_long_paste_memory [characters...]
#include "bench/active_window.h"
#include "bench/event_loop.h"
#include "bench/process_memory.h"
#include "tests/support/recording_reporter.h"
#include "ui/Unit1.h"
#include "ui/field/field.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Starts the peak over from the present resident size.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// One key pressed through the X server, timed until the field holds one
// character more and the event loop has nothing left to do.
double keyThroughX(Field& field, const char* key)
{
    const qsizetype before = field.text().size();
    QProcess xdotool;
    QElapsedTimer timer;
    timer.start();
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)});
    if (!QTest::qWaitFor([&] { return field.text().size() != before; }, 60'000))
        std::fprintf(stderr, "the key did not reach the field\n");
    settle(3);
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    xdotool.waitForFinished();
    return milliseconds;
}

double megabytes(long kilobytes)
{
    return double(kilobytes) / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::vector<qsizetype> lengths;
    for (int i = 1; i < argc; ++i) lengths.push_back(std::atoll(argv[i]));
    if (lengths.empty()) lengths = {10'000'000};

    velirad::RecordingReporter reporter;
    TForm1 form(reporter);
    showActive(form);
    Field& axle = *form.findChild<Field*>("most");
    axle.setFocus(Qt::OtherFocusReason);
    settle(3);
    // A key in the short field first, so that the baseline holds what a
    // first key loads.
    axle.end(false);
    const double shortKey = keyThroughX(axle, "1");

    std::printf("a key through X in a short field: %.1f ms\n", shortKey);
    std::printf("%12s %9s %9s %9s %9s %9s %9s\n", "characters", "before", "pasted", "key peak", "emptied",
                "B/char", "key");
    std::printf("%12s %9s %9s %9s %9s %9s %9s\n", "", "MB", "MB", "MB", "MB", "at peak", "ms");
    for (qsizetype length : lengths) {
        axle.selectAll();
        axle.del();
        settle(3);
        const long before = statusKilobytes("VmRSS:");
        QApplication::clipboard()->setText(QString(length, u'7'));
        resetPeak();
        axle.selectAll();
        QTest::keyClick(&axle, Qt::Key_V, Qt::ControlModifier);
        settle(3);
        QApplication::clipboard()->clear();
        const long pasted = statusKilobytes("VmRSS:");
        resetPeak();
        axle.end(false);
        const double key = keyThroughX(axle, "1");
        const long peak = statusKilobytes("VmHWM:");
        axle.selectAll();
        axle.del();
        settle(3);
        const long emptied = statusKilobytes("VmRSS:");
        std::printf("%12lld %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f\n", static_cast<long long>(length),
                    megabytes(before), megabytes(pasted), megabytes(peak), megabytes(emptied),
                    double(peak - before) * 1024.0 / double(length), key);
        std::fflush(stdout);
    }
    if (!reporter.reports.empty()) std::fprintf(stderr, "a key reported a fault\n");
    return 0;
}
