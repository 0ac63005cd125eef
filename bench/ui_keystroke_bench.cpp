// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke into the engine speed field through the real widgets, from
// "2000" to "20000", until the reducer ratio and the five speeds are written;
// and the same with every decimal field holding 12,000 significant digits.
#include "long_number.h"
#include "tests/support/recording_reporter.h"
#include "ui/Unit1.h"
#include "ui/field/field.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

void BM_KeystrokeIntoEngineSpeed(benchmark::State& state)
{
    velirad::RecordingReporter reporter;
    TForm1 form(reporter);
    form.show();
    auto* engine = form.findChild<Field*>("dvig");
    const QList<Field*> results = {form.findChild<Field*>("z1_z2"), form.findChild<Field*>("Edit1"),
                                   form.findChild<Field*>("Edit2"), form.findChild<Field*>("Edit3"),
                                   form.findChild<Field*>("Edit4"), form.findChild<Field*>("Edit5")};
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

// A "0" typed at the end of the engine speed and taken away again, in turns,
// each keystroke timed with the repaints it asks for; every one must change
// the reverse gear's speed without a fault.
void typeIntoEngineSpeed(benchmark::State& state, TForm1& form, const velirad::RecordingReporter& reporter)
{
    Field* engine = form.findChild<Field*>("dvig");
    Field* reverse = form.findChild<Field*>("Edit5");
    engine->setFocus();
    engine->end(false);
    QApplication::processEvents();
    bool longer = false;
    bool computed = true;
    for (auto _ : state) {
        longer = !longer;
        const QString before = reverse->text();
        QTest::keyClick(engine, longer ? Qt::Key_0 : Qt::Key_Backspace);
        QApplication::processEvents();
        computed = computed && reverse->text() != before;
    }
    if (!reporter.reports.empty() || !computed) state.SkipWithError("the keystroke did not compute the speeds");
}

// The longest texts the reader reads in full, at the ends of the range, with
// values for which a digit typed at the end of the engine speed changes every speed.
void BM_KeystrokeWithLongTexts(benchmark::State& state)
{
    velirad::RecordingReporter reporter;
    TForm1 form(reporter);
    form.show();
    const auto field = [&form](const char* name) { return form.findChild<Field*>(name); };
    const std::size_t digits = 12'000;
    std::mt19937 random(12);
    field("most")->setText(QString::fromStdString(longNumber(random, digits, -4938)));
    for (const char* ratio : {"kpp1", "kpp2", "kpp3", "kpp4", "kppr"})
        field(ratio)->setText(QString::fromStdString(longNumber(random, digits, 4640)));
    const QString teeth = QString::fromStdString(longNumber(random, digits, -4945));
    field("z1")->setText(teeth);
    field("z2")->setText(teeth);
    field("koleso")->setText(QString::fromStdString(longNumber(random, digits, -300)));
    field("dvig")->setText(QString(static_cast<qsizetype>(digits) - 4, u'0') + QStringLiteral("2000"));
    reporter.reports.clear(); // the texts on their way in overflow
    typeIntoEngineSpeed(state, form, reporter);
}
BENCHMARK(BM_KeystrokeWithLongTexts)->Unit(benchmark::kMillisecond);

// A digit typed into the engine speed while the axle ratio holds a text of
// ten million characters, which every pass reads.
void BM_KeystrokeBesideAHugeField(benchmark::State& state)
{
    velirad::RecordingReporter reporter;
    TForm1 form(reporter);
    form.show();
    form.findChild<Field*>("most")->setText(QStringLiteral("15.5") + QString(10'000'000, u'0') + QStringLiteral("1"));
    typeIntoEngineSpeed(state, form, reporter);
}
BENCHMARK(BM_KeystrokeBesideAHugeField)->Unit(benchmark::kMillisecond);

} // namespace
