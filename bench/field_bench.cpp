// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A field alone (offscreen, with the focus), holding a text of the given
// length with the caret in its middle: a repaint, as the caret's blink asks
// for; a caret move; and a character typed and taken away again, each with
// the repaint it asks for. Then right-to-left text on either side of the
// length up to which it is laid out whole.
#include "ui/field/field.h"
#include "ui/field/field_view.h"

#include <QTest>

#include <benchmark/benchmark.h>

namespace {

class ShownField {
public:
    explicit ShownField(qsizetype length, const QString& unit = QStringLiteral("0123456789"))
    {
        field.setFixedSize(121, 21);
        QString text;
        text.reserve(length);
        while (text.size() < length) text += unit.left(length - text.size());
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
void alternateKeys(benchmark::State& state, Qt::Key first, Qt::Key second, const QString& unit = QStringLiteral("0123456789"))
{
    ShownField shown(state.range(0), unit);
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

// Right-to-left text is laid out whole, as a line edit lays it out, up to
// FieldView::longestWholeRightToLeftText characters: every key and every
// blink of the caret lays out and orders the whole line. Beyond, it is laid
// out in parts. A character typed and taken away (the longer text at the
// limit, the dearest laid out whole), and a repaint, at the limit and a step
// past it (in parts) show what the limit bounds.
const QString hebrewAndDigits = QStringLiteral("\u05E9\u05DC\u05D5\u05DD 12 ");
constexpr qsizetype wholeLineLimit = FieldView::longestWholeRightToLeftText;

void BM_RightToLeftTypeByTheWholeLineLimit(benchmark::State& state)
{
    alternateKeys(state, Qt::Key_5, Qt::Key_Backspace, hebrewAndDigits);
}
BENCHMARK(BM_RightToLeftTypeByTheWholeLineLimit)
    ->Arg(1'000)->Arg(wholeLineLimit / 2)->Arg(wholeLineLimit - 1)->Arg(wholeLineLimit + 64)->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond);

void BM_RightToLeftRepaintByTheWholeLineLimit(benchmark::State& state)
{
    ShownField shown(state.range(0), hebrewAndDigits);
    if (!shown.ready) return state.SkipWithError("the field did not show");
    for (auto _ : state) shown.field.repaint();
}
BENCHMARK(BM_RightToLeftRepaintByTheWholeLineLimit)
    ->Arg(wholeLineLimit)->Arg(wholeLineLimit + 64)->Unit(benchmark::kMicrosecond);

} // namespace
