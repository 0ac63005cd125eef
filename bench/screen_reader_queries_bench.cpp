// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program itself spends answering a screen reader for one key: the
// questions Orca 43 asked over AT-SPI after a digit typed into kpp1 changed
// every speed (507 calls, read off the accessibility bus with dbus-monitor
// while tools/screen_reader/orca_transcript.sh ran), asked here of the same
// objects through Qt's accessibility interfaces, as Qt's bridge asks them.
// What the bridge adds (D-Bus marshalling, its own bookkeeping) is not in
// these figures; set beside the program's processor time for the same step
// with Orca running, they show how much of that time is the program's.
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

#include <array>
#include <functional>

namespace {

// The objects Orca asked about, by what they are.
enum class Target { Application, Window, Container, EditedField, SpeedFields, ReducerRatio, Notice };

// The AT-SPI calls, each answered by the interface calls Qt's bridge makes
// for it. The 52 calls of Accessible.GetAttributes are left out: Qt 6.4's
// bridge answers them with an empty set, and no program code runs.
enum class Ask {
    Name,            // Properties.Get Name
    Description,     // Properties.Get Description
    ChildCount,      // Properties.Get ChildCount
    Parent,          // Properties.Get Parent
    Actions,         // Properties.Get NActions, Action.GetName
    IndexInParent,   // Accessible.GetIndexInParent
    Relations,       // Accessible.GetRelationSet
    ChildAtIndex,    // Accessible.GetChildAtIndex
    State,           // Accessible.GetState
    Role,            // Accessible.GetRole
    Interfaces,      // Accessible.GetInterfaces
    Caret,           // Properties.Get CaretOffset
    CharacterCount,  // Properties.Get CharacterCount
    Text,            // Text.GetText
    TextAtOffset,    // Text.GetTextAtOffset
    Selections,      // Text.GetNSelections, Text.GetSelection
};

struct Query {
    Target target;
    Ask ask;
    int times;
};

// One digit step's calls, as counted; the speed fields' are each field's
// (Orca asked the same of all five).
constexpr std::array kDigitStep{
    Query{Target::Application, Ask::Name, 90},       Query{Target::Application, Ask::ChildCount, 6},
    Query{Target::Application, Ask::ChildAtIndex, 4},
    Query{Target::Window, Ask::Name, 7},             Query{Target::Window, Ask::ChildCount, 5},
    Query{Target::Window, Ask::ChildAtIndex, 4},     Query{Target::Window, Ask::IndexInParent, 19},
    Query{Target::Window, Ask::Relations, 2},
    Query{Target::Container, Ask::IndexInParent, 14}, Query{Target::Container, Ask::Relations, 2},
    Query{Target::EditedField, Ask::Name, 49},       Query{Target::EditedField, Ask::Caret, 15},
    Query{Target::EditedField, Ask::CharacterCount, 6}, Query{Target::EditedField, Ask::Description, 2},
    Query{Target::EditedField, Ask::Actions, 4},     Query{Target::EditedField, Ask::Parent, 2},
    Query{Target::EditedField, Ask::IndexInParent, 2}, Query{Target::EditedField, Ask::Interfaces, 2},
    Query{Target::EditedField, Ask::Selections, 7},  Query{Target::EditedField, Ask::Relations, 5},
    Query{Target::EditedField, Ask::Role, 2},        Query{Target::EditedField, Ask::State, 4},
    Query{Target::EditedField, Ask::Text, 8},        Query{Target::EditedField, Ask::TextAtOffset, 7},
    Query{Target::SpeedFields, Ask::Name, 8},        Query{Target::SpeedFields, Ask::Description, 2},
    Query{Target::SpeedFields, Ask::Actions, 4},     Query{Target::SpeedFields, Ask::Parent, 1},
    Query{Target::SpeedFields, Ask::IndexInParent, 2}, Query{Target::SpeedFields, Ask::Interfaces, 1},
    Query{Target::SpeedFields, Ask::Relations, 2},   Query{Target::SpeedFields, Ask::Role, 1},
    Query{Target::SpeedFields, Ask::State, 1},
    Query{Target::ReducerRatio, Ask::Name, 8},       Query{Target::ReducerRatio, Ask::Description, 2},
    Query{Target::ReducerRatio, Ask::Actions, 4},    Query{Target::ReducerRatio, Ask::Parent, 1},
    Query{Target::ReducerRatio, Ask::IndexInParent, 2}, Query{Target::ReducerRatio, Ask::Interfaces, 1},
    Query{Target::ReducerRatio, Ask::Relations, 2},  Query{Target::ReducerRatio, Ask::Role, 1},
    Query{Target::ReducerRatio, Ask::State, 1},
    Query{Target::Notice, Ask::Name, 25},            Query{Target::Notice, Ask::Description, 6},
    Query{Target::Notice, Ask::ChildCount, 2},       Query{Target::Notice, Ask::Actions, 4},
    Query{Target::Notice, Ask::Parent, 1},           Query{Target::Notice, Ask::IndexInParent, 4},
    Query{Target::Notice, Ask::Interfaces, 1},       Query{Target::Notice, Ask::Relations, 7},
    Query{Target::Notice, Ask::State, 1},
};

// Keeps an answer from being optimized away; returns something of it.
long long answer(QAccessibleInterface* interface, Ask ask)
{
    QAccessibleTextInterface* text = interface->textInterface();
    int start = 0;
    int end = 0;
    switch (ask) {
    case Ask::Name: return interface->text(QAccessible::Name).size();
    case Ask::Description: return interface->text(QAccessible::Description).size();
    case Ask::ChildCount: return interface->childCount();
    case Ask::Parent: return interface->parent() != nullptr;
    case Ask::Actions:
        return interface->actionInterface() ? interface->actionInterface()->actionNames().size() : 0;
    case Ask::IndexInParent: return interface->parent()->indexOfChild(interface);
    case Ask::Relations: return interface->relations().size();
    case Ask::ChildAtIndex: return interface->child(0) != nullptr;
    case Ask::State: return interface->state().focused;
    case Ask::Role: return interface->role();
    case Ask::Interfaces:
        return (interface->textInterface() != nullptr) + (interface->editableTextInterface() != nullptr)
               + (interface->actionInterface() != nullptr) + (interface->valueInterface() != nullptr);
    case Ask::Caret: return text ? text->cursorPosition() : 0;
    case Ask::CharacterCount: return text ? text->characterCount() : 0;
    case Ask::Text: return text ? text->text(0, text->characterCount()).size() : 0;
    case Ask::TextAtOffset:
        return text ? text->textAtOffset(text->cursorPosition(), QAccessible::WordBoundary, &start, &end).size() : 0;
    case Ask::Selections:
        if (!text) return 0;
        text->selection(0, &start, &end);
        return text->selectionCount() + start;
    }
    return 0;
}

class Window {
public:
    Window() : form_(reporter_)
    {
        form_.show();
        kpp1_ = form_.findChild<Field*>(QStringLiteral("kpp1"));
        engine_ = form_.findChild<Field*>(QStringLiteral("dvig"));
        kpp1_->setFocus();
        QApplication::processEvents();
    }

    std::vector<QAccessibleInterface*> targets(Target target) const
    {
        const auto of = [](QObject* object) { return QAccessible::queryAccessibleInterface(object); };
        switch (target) {
        case Target::Application: return {of(qApp)};
        case Target::Window: return {of(const_cast<TForm1*>(&form_))};
        case Target::Container: return {of(kpp1_)->parent()};
        case Target::EditedField: return {of(kpp1_)};
        case Target::SpeedFields: {
            std::vector<QAccessibleInterface*> speeds;
            for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"})
                speeds.push_back(of(form_.findChild<Field*>(QString::fromLatin1(name))));
            return speeds;
        }
        case Target::ReducerRatio: return {of(form_.findChild<Field*>(QStringLiteral("z1_z2")))};
        case Target::Notice: return {of(form_.findChild<QWidget*>(QString::fromLatin1(SpeedAnnouncement::noticeName)))};
        }
        return {};
    }

    // A "0" typed at the end of the engine speed and taken away again, in
    // turns: each changes all five speeds, as the recorded step did.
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
    Field* kpp1_ = nullptr;
    Field* engine_ = nullptr;
    bool longer_ = false;
};

// The step's questions, as resolved interfaces: asked for the same objects
// as the bridge keeps them in its cache.
std::vector<std::pair<QAccessibleInterface*, Query>> resolve(const Window& window)
{
    std::vector<std::pair<QAccessibleInterface*, Query>> asked;
    for (const Query& query : kDigitStep)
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

void BM_QuestionsOfADigitStep(benchmark::State& state)
{
    accessibilityOn(state);
    Window window;
    const auto asked = resolve(window);
    long long calls = 0;
    long long sum = 0;
    for (auto _ : state) {
        for (const auto& [interface, query] : asked)
            for (int time = 0; time < query.times; ++time) sum += answer(interface, query.ask);
        benchmark::DoNotOptimize(sum);
    }
    for (const auto& [interface, query] : asked) calls += query.times;
    state.counters["calls"] = static_cast<double>(calls);
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(calls) * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_QuestionsOfADigitStep)->Unit(benchmark::kMicrosecond);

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
