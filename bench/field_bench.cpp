// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A field alone (offscreen, with the focus), holding a text of the given
// length with the caret in its middle: a repaint, as the caret's blink asks
// for; a caret move; and a character typed and taken away again, each with
// the repaint it asks for.
#include "ui/field.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

class ShownField {
public:
    explicit ShownField(qsizetype length)
    {
        field.setFixedSize(121, 21);
        QString text;
        text.reserve(length);
        while (text.size() < length) text += QStringLiteral("0123456789").left(length - text.size());
        field.setText(text);
        field.setCursorPosition(static_cast<int>(length / 2));
        field.show();
        field.activateWindow();
        ready = QTest::qWaitForWindowActive(&field);
        field.setFocus(Qt::OtherFocusReason);
        field.repaint();
    }
    Field field;
    bool ready = false;
};

void BM_FieldRepaint(benchmark::State& state)
{
    ShownField shown(state.range(0));
    if (!shown.ready) return state.SkipWithError("the field did not show");
    for (auto _ : state) shown.field.repaint();
}
BENCHMARK(BM_FieldRepaint)->Arg(10)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);

void BM_FieldCaretMove(benchmark::State& state)
{
    ShownField shown(state.range(0));
    if (!shown.ready) return state.SkipWithError("the field did not show");
    bool left = false;
    for (auto _ : state) {
        left = !left;
        QTest::keyClick(&shown.field, left ? Qt::Key_Left : Qt::Key_Right);
        shown.field.repaint();
    }
}
BENCHMARK(BM_FieldCaretMove)->Arg(10)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);

void BM_FieldTypeNearTheCaret(benchmark::State& state)
{
    ShownField shown(state.range(0));
    if (!shown.ready) return state.SkipWithError("the field did not show");
    bool type = false;
    for (auto _ : state) {
        type = !type;
        QTest::keyClick(&shown.field, type ? Qt::Key_5 : Qt::Key_Backspace);
        shown.field.repaint();
    }
    if (shown.field.text().size() != state.range(0) + (type ? 1 : 0)) state.SkipWithError("the typing went wrong");
}
BENCHMARK(BM_FieldTypeNearTheCaret)->Arg(10)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);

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
