// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A field alone (offscreen, with the focus), holding a text of the given
// length with the caret in its middle: a repaint, as the caret's blink asks
// for; a caret move; and a character typed and taken away again, each with
// the repaint it asks for.
#include "ui/field/field.h"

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

// Two keys in turns, each with the repaint it asks for.
void alternateKeys(benchmark::State& state, Qt::Key first, Qt::Key second)
{
    ShownField shown(state.range(0));
    if (!shown.ready) return state.SkipWithError("the field did not show");
    bool firstNext = true;
    for (auto _ : state) {
        QTest::keyClick(&shown.field, firstNext ? first : second);
        shown.field.repaint();
        firstNext = !firstNext;
    }
    if (shown.field.text().size() < state.range(0)) state.SkipWithError("a key took text away");
}

void BM_FieldCaretMove(benchmark::State& state) { alternateKeys(state, Qt::Key_Left, Qt::Key_Right); }
BENCHMARK(BM_FieldCaretMove)->Arg(10)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);

void BM_FieldTypeNearTheCaret(benchmark::State& state) { alternateKeys(state, Qt::Key_5, Qt::Key_Backspace); }
BENCHMARK(BM_FieldTypeNearTheCaret)->Arg(10)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);

} // namespace
