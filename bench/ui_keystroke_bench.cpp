// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke into the engine speed field through the real widgets, from
// "2000" to "20000", until the reducer ratio and the five speeds are written.
#include "tests/support/recording_reporter.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void BM_KeystrokeIntoEngineSpeed(benchmark::State& state)
{
    velirad::RecordingReporter reporter;
    TForm1 form(reporter);
    form.show();
    auto* engine = form.findChild<QLineEdit*>("dvig");
    const QList<QLineEdit*> results = {form.findChild<QLineEdit*>("z1_z2"), form.findChild<QLineEdit*>("Edit1"),
                                       form.findChild<QLineEdit*>("Edit2"), form.findChild<QLineEdit*>("Edit3"),
                                       form.findChild<QLineEdit*>("Edit4"), form.findChild<QLineEdit*>("Edit5")};
    engine->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        // Back to "2000", whose pass writes speeds that the keystroke changes
        // again. Signals stay on: the fields track their text through them.
        engine->setText(QStringLiteral("2000"));
        engine->end(false);
        state.ResumeTiming();

        QTest::keyClick(engine, Qt::Key_0);
    }
    if (results.back()->text() != QStringLiteral("21.31")) state.SkipWithError("the keystroke did not compute the speeds");
}
BENCHMARK(BM_KeystrokeIntoEngineSpeed)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
