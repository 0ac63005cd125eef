// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program itself spends answering a screen reader for keys: the
// questions Orca 43 asks over AT-SPI for a digit typed into dvig and its
// Backspace, each changing every speed and followed by a pause (the key's
// echo, then the speeds' notification), as counted on the accessibility bus
// by bench/orca_key_bench.sh (dbus-monitor, Orca logging only its speech,
// as a user runs it: 146 calls a key), asked here of the same objects
// through Qt's accessibility interfaces, as Qt's bridge asks them. What the
// bridge adds (D-Bus marshalling, its thread's hand-over, its own
// bookkeeping) is not in these figures; set beside the program's processor
// time for the same keys with Orca running, they show how much of that time
// is the program's.
#include "tests/support/recording_reporter.h"
#include "ui/Unit1.h"
#include "ui/field/field.h"
#include "ui/speed_announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// The objects Orca asked about, by what they are.
enum class Target { Application, Window, Container, EditedField, Caption, Notice };

// The AT-SPI calls, each answered by the interface calls Qt's bridge makes
// for it. The 17 calls of Accessible.GetAttributes in two keys are left
// out: Qt 6.4's bridge answers them with an empty set, and no program code
// runs.
enum class Ask {
    Name,            // Properties.Get Name
    Description,     // Properties.Get Description
    ChildCount,      // Properties.Get ChildCount
    Parent,          // Properties.Get Parent
    IndexInParent,   // Accessible.GetIndexInParent
    Relations,       // Accessible.GetRelationSet
    Child,           // Accessible.GetChildAtIndex, each child in turn
    State,           // Accessible.GetState
    Role,            // Accessible.GetRole
    Interfaces,      // Accessible.GetInterfaces
    Caret,           // Properties.Get CaretOffset
    CharacterCount,  // Properties.Get CharacterCount
    Text,            // Text.GetText of the whole text
    Character,       // Text.GetText of the character before the caret
    Line,            // Text.GetTextAtOffset at the caret, the line
    SelectionCount,  // Text.GetNSelections
    Selection,       // Text.GetSelection
};

struct Query {
    Target target;
    Ask ask;
    int times;
};

// Two keys' calls, a digit and its Backspace, as counted.
constexpr std::array kTwoKeys{
    Query{Target::Application, Ask::Name, 44},         Query{Target::Application, Ask::ChildCount, 8},
    Query{Target::Application, Ask::Child, 4},
    Query{Target::Window, Ask::Name, 14},              Query{Target::Window, Ask::ChildCount, 10},
    Query{Target::Window, Ask::Child, 8},              Query{Target::Window, Ask::Relations, 4},
    Query{Target::Window, Ask::IndexInParent, 2},
    Query{Target::Container, Ask::Relations, 4},
    Query{Target::EditedField, Ask::Name, 31},         Query{Target::EditedField, Ask::Caret, 22},
    Query{Target::EditedField, Ask::CharacterCount, 10}, Query{Target::EditedField, Ask::Line, 12},
    Query{Target::EditedField, Ask::Character, 10},    Query{Target::EditedField, Ask::SelectionCount, 8},
    Query{Target::EditedField, Ask::Selection, 1},     Query{Target::EditedField, Ask::Relations, 6},
    Query{Target::EditedField, Ask::State, 4},         Query{Target::EditedField, Ask::Text, 2},
    Query{Target::EditedField, Ask::Parent, 2},        Query{Target::EditedField, Ask::Role, 2},
    Query{Target::EditedField, Ask::Interfaces, 2},
    Query{Target::Caption, Ask::Name, 2},
    Query{Target::Notice, Ask::Name, 42},              Query{Target::Notice, Ask::Relations, 6},
    Query{Target::Notice, Ask::Description, 4},        Query{Target::Notice, Ask::ChildCount, 4},
};

// Keeps an answer from being optimized away; returns something of it.
long long answer(QAccessibleInterface* interface, Ask ask, int time)
{
    QAccessibleTextInterface* text = interface->textInterface();
    int start = 0;
    int end = 0;
    switch (ask) {
    case Ask::Name: return interface->text(QAccessible::Name).size();
    case Ask::Description: return interface->text(QAccessible::Description).size();
    case Ask::ChildCount: return interface->childCount();
    case Ask::Parent: return interface->parent() != nullptr;
    case Ask::IndexInParent: return interface->parent()->indexOfChild(interface);
    case Ask::Relations: return interface->relations().size();
    case Ask::Child: return interface->child(time % std::max(1, interface->childCount())) != nullptr;
    case Ask::State: return interface->state().focused;
    case Ask::Role: return interface->role();
    case Ask::Interfaces:
        return (interface->textInterface() != nullptr) + (interface->editableTextInterface() != nullptr)
               + (interface->actionInterface() != nullptr) + (interface->valueInterface() != nullptr);
    case Ask::Caret: return text ? text->cursorPosition() : 0;
    case Ask::CharacterCount: return text ? text->characterCount() : 0;
    case Ask::Text: return text ? text->text(0, text->characterCount()).size() : 0;
    case Ask::Character: {
        if (!text) return 0;
        const int caret = text->cursorPosition();
        return text->text(std::max(0, caret - 1), caret).size();
    }
    case Ask::Line:
        return text ? text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).size() : 0;
    case Ask::SelectionCount: return text ? text->selectionCount() : 0;
    case Ask::Selection:
        if (!text) return 0;
        text->selection(0, &start, &end);
        return start + end;
    }
    return 0;
}

class Window {
public:
    // The engine speed has the focus, with the caret at its end, and a
    // digit typed there has been told as the notice's speeds.
    Window() : form_(reporter_)
    {
        form_.show();
        engine_ = form_.findChild<Field*>(QStringLiteral("dvig"));
        typeADigit();
        QTest::qWait(SpeedAnnouncement::pauseMilliseconds * 2);
    }

    std::vector<QAccessibleInterface*> targets(Target target) const
    {
        const auto of = [](QObject* object) { return QAccessible::queryAccessibleInterface(object); };
        switch (target) {
        case Target::Application: return {of(qApp)};
        case Target::Window: return {of(const_cast<TForm1*>(&form_))};
        case Target::Container: return {of(engine_)->parent()};
        case Target::EditedField: return {of(engine_)};
        case Target::Caption: return {of(form_.findChild<QWidget*>(QStringLiteral("Label1")))};
        case Target::Notice: return {of(form_.findChild<QWidget*>(QString::fromLatin1(SpeedAnnouncement::noticeName)))};
        }
        return {};
    }

    // A "0" typed at the end of the engine speed and taken away again, in
    // turns: each changes all five speeds, as the counted keys did.
    void typeADigit()
    {
        if (!engine_->hasFocus()) {
            engine_->setFocus();
            engine_->end(false);
        }
        longer_ = !longer_;
        QTest::keyClick(engine_, longer_ ? Qt::Key_0 : Qt::Key_Backspace);
    }

    bool computed() const { return reporter_.reports.empty(); }

private:
    velirad::RecordingReporter reporter_;
    TForm1 form_;
    Field* engine_ = nullptr;
    bool longer_ = false;
};

// The two keys' questions, as resolved interfaces: asked for the same
// objects as the bridge keeps them in its cache.
std::vector<std::pair<QAccessibleInterface*, Query>> resolve(const Window& window)
{
    std::vector<std::pair<QAccessibleInterface*, Query>> asked;
    for (const Query& query : kTwoKeys)
        for (QAccessibleInterface* interface : window.targets(query.target)) asked.emplace_back(interface, query);
    return asked;
}

// Accessibility on, as a screen reader turns it on; the events that a
// bridge would send are counted.
int eventsSent = 0;
void countEvent(QAccessibleEvent*) { ++eventsSent; }
void accessibilityOn(benchmark::State& state)
{
    QAccessible::installUpdateHandler(countEvent);
    if (QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility())
        accessibility->setActive(true);
    if (!QAccessible::isActive()) state.SkipWithError("accessibility could not be turned on");
}

void BM_QuestionsOfTwoKeys(benchmark::State& state)
{
    accessibilityOn(state);
    Window window;
    const auto asked = resolve(window);
    long long calls = 0;
    long long sum = 0;
    for (auto _ : state) {
        for (const auto& [interface, query] : asked)
            for (int time = 0; time < query.times; ++time) sum += answer(interface, query.ask, time);
        benchmark::DoNotOptimize(sum);
    }
    for (const auto& [interface, query] : asked) calls += query.times;
    state.counters["calls"] = static_cast<double>(calls);
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(calls) * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_QuestionsOfTwoKeys)->Unit(benchmark::kMicrosecond);

// The digit itself, with accessibility on: the pass, the repaints and the
// events a bridge would be handed (counted per digit).
void BM_DigitWithAccessibilityOn(benchmark::State& state)
{
    accessibilityOn(state);
    Window window;
    eventsSent = 0;
    for (auto _ : state) {
        window.typeADigit();
        QApplication::processEvents();
    }
    if (!window.computed()) state.SkipWithError("the digit did not compute the speeds");
    state.counters["events"] = static_cast<double>(eventsSent) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DigitWithAccessibilityOn)->Unit(benchmark::kMicrosecond);

} // namespace
