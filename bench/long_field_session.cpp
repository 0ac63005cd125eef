// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a real display with the focus in the wheel diameter
// field, which holds a text of the given length: the process's processor
// time while the window sits idle, and the time from a keystroke until the
// results are written and the window has repainted, typed into that field
// and into the engine speed beside it. The first row, a short text, is the
// window every other row is compared with. With --mixed the text mixes
// scripts and directions (Latin, Cyrillic, Hebrew, Arabic, bidi controls,
// emoji) instead of digits. With --box the text is in the gearbox chooser's
// box instead, and the keystrokes beside it go to the wheel diameter field.
// Last, the field is emptied: the resident memory before the text came,
// with it, and after it went.
//
//   xvfb-run -a velirad_long_field_session [idle seconds] [--mixed] [--box] [lengths...]
#include "bench/active_window.h"
#include "bench/event_loop.h"
#include "bench/process_memory.h"
#include "tests/support/recording_reporter.h"
#include "ui/Unit1.h"
#include "ui/field/field.h"
#include "ui/gearbox_chooser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Latency {
    double median;
    double worst;
};

// Where the long text is: a field, or the chooser's box.
struct Target {
    QWidget* widget;
    std::function<void(const QString&)> setText;
    std::function<void()> toEnd;
    std::function<void()> empty;
};

Target fieldTarget(Field* field)
{
    return {field, [field](const QString& text) { field->setText(text); }, [field] { field->end(false); },
            [field] {
                field->selectAll();
                QTest::keyClick(field, Qt::Key_Backspace);
            }};
}

Target boxTarget(GearboxChooser* chooser)
{
    Field* box = chooser->box();
    return {chooser, [box](const QString& text) { box->setText(text); }, [box] { box->end(false); },
            [chooser, box] {
                box->selectAll();
                QTest::keyClick(chooser, Qt::Key_Backspace);
            }};
}

// A "0" typed at the end of the field and taken away again, in turns.
Latency keystrokes(const Target& target, int count)
{
    QWidget* field = target.widget;
    field->setFocus(Qt::OtherFocusReason);
    target.toEnd();
    settle();
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(field, i % 2 == 0 ? Qt::Key_0 : Qt::Key_Backspace);
        settle();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

struct Row {
    qsizetype length;
    double idlePercent;
    Latency inField;
    Latency beside;
    long kilobytesBefore, kilobytesWith, kilobytesEmptied;
};

Row measure(qsizetype length, int idleSeconds, bool mixed, bool inBox)
{
    velirad::RecordingReporter reporter;
    TForm1 form(reporter);
    showActive(form);
    const Target wheel = inBox ? boxTarget(form.findChild<GearboxChooser*>("ComboBox1"))
                               : fieldTarget(form.findChild<Field*>("koleso"));
    const Target engine = fieldTarget(form.findChild<Field*>(inBox ? "koleso" : "dvig"));
    // About 0.7 m, with as many digits (or mixed characters) as the length asks for.
    const QString filler = mixed ? QStringLiteral("abc где שלום مرحبا \u202B12\u202C \U0001F600 ") : QStringLiteral("1234567890");
    QString text = QStringLiteral("0.7");
    while (text.size() < length) text += filler.left(length - text.size());
    settle();
    Row row{length, 0, {}, {}, statusKilobytes("VmRSS:"), 0, 0};
    wheel.setText(text);
    text.clear();
    text.squeeze();
    settle();
    row.beside = keystrokes(engine, 21);
    row.inField = keystrokes(wheel, 21);
    // The focus stays in the long field, its caret blinking.
    QTest::qWait(500);
    if (!wheel.widget->hasFocus()) std::fprintf(stderr, "the field does not have the focus\n");
    const double before = processorSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(idleSeconds * 1000);
    row.idlePercent = 100.0 * (processorSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9);
    if (!reporter.reports.empty()) std::fprintf(stderr, "a keystroke reported a fault\n");
    row.kilobytesWith = statusKilobytes("VmRSS:");
    wheel.empty();
    settle();
    QTest::qWait(200);
    row.kilobytesEmptied = statusKilobytes("VmRSS:");
    return row;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int idleSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    int next = 2;
    const bool mixed = argc > next && std::string_view(argv[next]) == "--mixed";
    if (mixed) ++next;
    const bool inBox = argc > next && std::string_view(argv[next]) == "--box";
    if (inBox) ++next;
    std::vector<qsizetype> lengths = {3, 1'000'000, 10'000'000};
    if (argc > next) {
        lengths = {3};
        for (int i = next; i < argc; ++i) lengths.push_back(std::atoll(argv[i]));
    }
    std::printf("%12s %10s %24s %24s %22s\n", "characters", "idle CPU", "keystroke in it (ms)", "keystroke beside (ms)",
                "resident memory (MB)");
    std::printf("%12s %10s %24s %24s %22s\n", "", "%", "median / worst / ratio", "median / worst / ratio",
                "before / with / emptied");
    Row first{};
    for (qsizetype length : lengths) {
        const Row row = measure(length, idleSeconds, mixed, inBox);
        if (length == lengths.front()) first = row;
        std::printf("%12lld %10.2f %9.2f / %6.2f / %5.1f %9.2f / %6.2f / %5.1f %6.1f / %6.1f / %6.1f\n",
                    static_cast<long long>(length), row.idlePercent, row.inField.median, row.inField.worst,
                    row.inField.median / first.inField.median, row.beside.median, row.beside.worst,
                    row.beside.median / first.beside.median, double(row.kilobytesBefore) / 1024, double(row.kilobytesWith) / 1024,
                    double(row.kilobytesEmptied) / 1024);
        std::fflush(stdout);
    }
    return 0;
}
