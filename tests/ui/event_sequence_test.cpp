// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"
#include "window_model.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// One thing a user does with the keyboard or the mouse.
struct UserEvent {
    enum Kind { Tab, BackTab, Type, Backspace, Delete, Move, ArrowOnChooser, PickFromList, ClickControl,
                ClickButton1, Paste, About, Wheel, OpenList, ReturnInList, EscapeInList };
    // How the chooser's list is opened.
    enum class Opener { F4, AltDown, ClickOnArrow };
    using Caret = WindowModel::Move;
    using Step = WindowModel::Step;
    Kind kind;
    Caret move = Caret::Home;           // Move
    bool shift = false;                 // Move: with Shift held
    Step step = Step::Down;             // ArrowOnChooser, Wheel
    bool chooserFocused = false;        // Wheel: turned with the focus moved to the chooser first
    int item = 0;                       // PickFromList
    Opener opener = Opener::F4;         // OpenList
    int control = 0;                    // ClickControl: its index in tab order
    QString text = {};                  // Type, Paste

    static UserEvent moving(Caret move, bool shift)
    {
        UserEvent event{Move};
        event.move = move;
        event.shift = shift;
        return event;
    }
    static UserEvent stepping(Kind kind, Step step, bool chooserFocused = false)
    {
        UserEvent event{kind};
        event.step = step;
        event.chooserFocused = chooserFocused;
        return event;
    }
    static UserEvent picking(int item)
    {
        UserEvent event{PickFromList};
        event.item = item;
        return event;
    }
    static UserEvent clicking(int control)
    {
        UserEvent event{ClickControl};
        event.control = control;
        return event;
    }
    static UserEvent withText(Kind kind, const QString& text)
    {
        UserEvent event{kind};
        event.text = text;
        return event;
    }

    QString describe() const
    {
        static const char* const names[] = {"Tab", "Shift+Tab", "type", "Backspace", "Delete", "move",
                                            "arrow on chooser", "pick from list", "click control",
                                            "click Button1", "paste", "About window", "wheel", "open the list",
                                            "Return in the list", "Escape in the list"};
        static const char* const openers[] = {"F4", "Alt+Down", "click on the arrow"};
        static const char* const moves[] = {"Home", "Left", "Right", "End"};
        QString line = QString::fromLatin1(names[kind]);
        if (kind == Move) line += QStringLiteral(" %1%2").arg(moves[int(move)], shift ? " (Shift)" : "");
        if (kind == ArrowOnChooser || kind == Wheel) line += step == Step::Up ? QStringLiteral(" up") : QStringLiteral(" down");
        if (kind == Wheel && chooserFocused) line += QStringLiteral(" (focused)");
        if (kind == PickFromList) line += QStringLiteral(" %1").arg(item);
        if (kind == OpenList) line += QStringLiteral(" by %1").arg(openers[int(opener)]);
        if (kind == ClickControl) line += QStringLiteral(" %1").arg(control);
        if (!text.isEmpty())
            line += QStringLiteral(" \"%1\"").arg(text.size() > 20 ? text.left(20) + QStringLiteral("…(%1)").arg(text.size()) : text);
        return line;
    }
};

QList<UserEvent> randomEvents(quint32 seed, int count)
{
    QRandomGenerator random(seed);
    const QString characters = QStringLiteral("0123456789012345678.,.-eEaZгГвВаАзЗ 52");
    const auto pasteText = [&] {
        const int length = random.bounded(100) < 5 ? 20'000 + random.bounded(20'000) : 1 + random.bounded(8);
        QString text;
        for (int i = 0; i < length; ++i) text += characters[random.bounded(static_cast<int>(characters.size()))];
        return text;
    };
    QList<UserEvent> events;
    for (int i = 0; i < count; ++i) {
        // One event in twelve opens or leaves the chooser's list; while it
        // is open, typing, Backspace, the arrows and Tab act in it.
        const int listRoll = random.bounded(24);
        if (listRoll < 2) {
            UserEvent event{listRoll == 0 ? UserEvent::ReturnInList : UserEvent::EscapeInList};
            events << event;
            continue;
        }
        if (listRoll < 4) {
            UserEvent event{UserEvent::OpenList};
            event.opener = UserEvent::Opener(random.bounded(3));
            events << event;
            continue;
        }
        const int roll = random.bounded(100);
        UserEvent event{UserEvent::Type};
        if (roll < 8) event = {UserEvent::Tab};
        else if (roll < 12) event = {UserEvent::BackTab};
        else if (roll < 45) event = UserEvent::withText(UserEvent::Type, QString(characters[random.bounded(static_cast<int>(characters.size()))]));
        else if (roll < 52) event = {UserEvent::Backspace};
        else if (roll < 55) event = {UserEvent::Delete};
        else if (roll < 65) event = UserEvent::moving(UserEvent::Caret(random.bounded(4)), random.bounded(2) == 1);
        else if (roll < 70) event = UserEvent::stepping(UserEvent::ArrowOnChooser, random.bounded(2) ? UserEvent::Step::Down : UserEvent::Step::Up);
        else if (roll < 73) event = UserEvent::picking(random.bounded(4));
        else if (roll < 82) // the chooser, where most rules meet, a third of the time
            event = UserEvent::clicking(random.bounded(3) == 0 ? int(WindowModel::chooser) : random.bounded(int(WindowModel::controlCount)));
        else if (roll < 85) event = {UserEvent::ClickButton1};
        else if (roll < 93) event = UserEvent::withText(UserEvent::Paste, pasteText());
        else if (roll < 95) event = {UserEvent::About};
        else {
            const auto step = random.bounded(2) ? UserEvent::Step::Down : UserEvent::Step::Up;
            event = UserEvent::stepping(UserEvent::Wheel, step, random.bounded(2) == 1);
        }
        events << event;
    }
    return events;
}

// The window and its model, taking the same events.
class Session {
public:
    bool start()
    {
        if (!window_.show()) return false;
        controls_.clear();
        for (std::string_view name : WindowModel::tabOrder())
            controls_ << window_.control<QWidget>(fromUtf8(name));
        controls_ << window_.control<QWidget>(QStringLiteral("Button1")) << window_.chooser();
        // Every field change and every click of the button runs one pass.
        for (int i = 0; i < WindowModel::fieldCount; ++i)
            QObject::connect(qobject_cast<Field*>(controls_[i]), &Field::changed, [this] { ++passes_; });
        QObject::connect(qobject_cast<QPushButton*>(controls_[WindowModel::button]), &QPushButton::clicked,
                         [this] { ++passes_; });
        adoptFocusedCaret();
        return true;
    }

    // Sends the event to the window and to the model; the first difference
    // between them afterwards, if any.
    std::optional<QString> apply(const UserEvent& event)
    {
        GearboxChooser* chooser = window_.chooser();
        QAbstractItemView* list = chooser->view();
        const auto listClosed = [this] { return window_.listClosed(); };
        // The events the open list does not take close it first, with Escape.
        static constexpr UserEvent::Kind listEvents[] = {UserEvent::Tab, UserEvent::BackTab, UserEvent::Type,
                                                         UserEvent::Backspace, UserEvent::ArrowOnChooser,
                                                         UserEvent::OpenList, UserEvent::ReturnInList,
                                                         UserEvent::EscapeInList};
        if (model_.listOpen && std::find(std::begin(listEvents), std::end(listEvents), event.kind) == std::end(listEvents)) {
            WindowFixture::key(Qt::Key_Escape);
            if (!listClosed()) return QStringLiteral("Escape did not close the list");
            model_.closeList();
        }
        switch (event.kind) {
        case UserEvent::Tab:
        case UserEvent::BackTab: {
            const int step = event.kind == UserEvent::Tab ? 1 : -1;
            if (step > 0) WindowFixture::key(Qt::Key_Tab);
            else WindowFixture::key(Qt::Key_Backtab, Qt::ShiftModifier);
            if (!model_.listOpen) {
                model_.tab(step);
                break;
            }
            if (!listClosed()) return QStringLiteral("Tab did not close the list");
            model_.tabFromList(step);
            break;
        }
        case UserEvent::OpenList: {
            if (model_.listOpen) break;
            const bool byClick = event.opener == UserEvent::Opener::ClickOnArrow;
            if (!byClick && model_.focus != WindowModel::chooser) break;
            if (event.opener == UserEvent::Opener::F4) WindowFixture::key(Qt::Key_F4);
            else if (event.opener == UserEvent::Opener::AltDown) WindowFixture::key(Qt::Key_Down, Qt::AltModifier);
            else QTest::mouseClick(chooser, Qt::LeftButton, {}, QPoint(chooser->width() - 6, chooser->height() / 2));
            if (!QTest::qWaitForWindowExposed(list->window())) return QStringLiteral("the list did not open");
            model_.openList();
            break;
        }
        case UserEvent::ReturnInList:
        case UserEvent::EscapeInList:
            if (!model_.listOpen) break;
            WindowFixture::key(event.kind == UserEvent::ReturnInList ? Qt::Key_Return : Qt::Key_Escape);
            if (!listClosed()) return QStringLiteral("the list did not close");
            model_.closeList();
            break;
        case UserEvent::Type:
            WindowFixture::type(event.text);
            model_.type(event.text);
            break;
        case UserEvent::Backspace:
            WindowFixture::key(Qt::Key_Backspace);
            model_.backspace();
            break;
        case UserEvent::Delete:
            WindowFixture::key(Qt::Key_Delete);
            model_.del();
            break;
        case UserEvent::Move: {
            static constexpr Qt::Key keys[] = {Qt::Key_Home, Qt::Key_Left, Qt::Key_Right, Qt::Key_End};
            if (model_.focus == WindowModel::button) break; // arrows on a button are not a text move
            WindowFixture::key(keys[int(event.move)], event.shift ? Qt::ShiftModifier : Qt::NoModifier);
            model_.move(event.move, event.shift);
            break;
        }
        case UserEvent::ArrowOnChooser:
            if (model_.focus != WindowModel::chooser) break;
            WindowFixture::key(event.step == UserEvent::Step::Down ? Qt::Key_Down : Qt::Key_Up);
            model_.step(event.step);
            break;
        case UserEvent::PickFromList: {
            QTest::mouseClick(chooser, Qt::LeftButton, {}, QPoint(chooser->width() - 6, chooser->height() / 2));
            if (!QTest::qWaitForWindowExposed(list->window())) return QStringLiteral("the list did not open");
            // The list takes no click until the opening click's double-click time is over.
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 5);
            const qsizetype caret = chooser->lineEdit()->cursorPosition();
            const QPoint itemCentre = list->visualRect(list->model()->index(event.item, 0)).center();
            QTest::mouseMove(list->viewport(), itemCentre);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCentre);
            if (!QTest::qWaitFor([list] { return !list->isVisible(); })) return QStringLiteral("the list did not close");
            model_.pickFromList(event.item, caret);
            break;
        }
        case UserEvent::ClickControl: {
            QWidget* target = controls_[event.control];
            if (event.control == WindowModel::button) return apply({UserEvent::ClickButton1});
            // A click into the box's text, left of the chooser's arrow button.
            const int x = 3 + (target->width() - 24) * (event.control % 5) / 4;
            QWidget* box = event.control == WindowModel::chooser ? chooser->lineEdit() : target;
            QTest::mouseClick(box, Qt::LeftButton, {}, box->mapFrom(target, QPoint(x, target->height() / 2)));
            model_.click(event.control, caretOf(event.control).cursor);
            break;
        }
        case UserEvent::ClickButton1:
            QTest::mouseClick(controls_[WindowModel::button], Qt::LeftButton);
            model_.clickButton1();
            break;
        case UserEvent::Paste:
            QApplication::clipboard()->setText(event.text);
            if (model_.focus == WindowModel::button) break;
            WindowFixture::key(Qt::Key_V, Qt::ControlModifier);
            model_.paste(event.text);
            break;
        case UserEvent::About:
            if (!window_.openAndCloseAbout()) return QStringLiteral("the About window did not show and close");
            break;
        case UserEvent::Wheel: {
            if (event.chooserFocused && model_.focus != WindowModel::chooser) {
                chooser->setFocus(Qt::MouseFocusReason);
                model_.click(WindowModel::chooser, chooser->lineEdit()->cursorPosition());
            }
            const QPointF at(chooser->width() / 2.0, chooser->height() / 2.0);
            QWheelEvent wheel(at, chooser->mapToGlobal(at), {}, QPoint(0, -120 * static_cast<int>(event.step)), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(chooser, &wheel);
            if (model_.focus == WindowModel::chooser) model_.step(event.step);
            break;
        }
        }
        return difference();
    }

private:
    void adoptFocusedCaret()
    {
        const int index = static_cast<int>(controls_.indexOf(QApplication::focusWidget()));
        model_.focus = index < 0 ? 0 : index;
        if (model_.focus == WindowModel::button) return;
        const Caret caret = caretOf(model_.focus);
        LineEditModel& box = model_.focusedBox();
        box.cursor = caret.cursor;
        box.anchor = caret.start == caret.cursor ? caret.start + caret.length : caret.start;
    }
    // The caret and the selection (its start is the caret without one) of
    // a field or of the chooser's box.
    struct Caret {
        qsizetype cursor;
        qsizetype start;
        qsizetype length;
    };
    template <typename Box>
    static Caret caretIn(const Box* box)
    {
        const qsizetype cursor = box->cursorPosition();
        return {cursor, box->hasSelectedText() ? box->selectionStart() : cursor, box->selectedText().size()};
    }
    Caret caretOf(int control) const
    {
        if (control == WindowModel::chooser) return caretIn(window_.chooser()->lineEdit());
        return caretIn(qobject_cast<const Field*>(controls_[control]));
    }
    static QString shown(const QString& text) { return text.size() > 40 ? text.left(40) + QStringLiteral("…") : text; }

    std::optional<QString> difference() const
    {
        for (int i = 0; i < WindowModel::fieldCount; ++i) {
            const QString actual = qobject_cast<Field*>(controls_[i])->text();
            if (actual != model_.fieldText(i))
                return QStringLiteral("field %1 shows \"%2\", the model \"%3\"")
                    .arg(controls_[i]->objectName(), shown(actual), shown(model_.fieldText(i)));
        }
        if (passes_ != model_.passesRun())
            return QStringLiteral("%1 passes ran, the model ran %2").arg(passes_).arg(model_.passesRun());
        if (window_.reporter.reports != model_.reports())
            return QStringLiteral("%1 reports, the model %2").arg(window_.reporter.reports.size()).arg(model_.reports().size());
        // The open list holds the keyboard for the chooser.
        QWidget* focused = model_.listOpen ? window_.chooser() : QApplication::focusWidget();
        const int focus = static_cast<int>(controls_.indexOf(focused));
        if (focus != model_.focus)
            return QStringLiteral("focus on %1, the model on %2")
                .arg(focus < 0 ? QStringLiteral("nothing") : controls_[focus]->objectName(), controls_[model_.focus]->objectName());
        GearboxChooser* chooser = window_.chooser();
        if (chooser->view()->isVisible() != model_.listOpen)
            return QStringLiteral("the list is %1, the model's %2")
                .arg(chooser->view()->isVisible() ? "open" : "closed", model_.listOpen ? "open" : "closed");
        if (chooser->currentIndex() != model_.selected)
            return QStringLiteral("chooser selects %1, the model %2").arg(chooser->currentIndex()).arg(model_.selected);
        if (chooser->currentText() != model_.box(WindowModel::chooser).text)
            return QStringLiteral("chooser shows \"%1\" (%2 characters), the model \"%3\" (%4)")
                .arg(shown(chooser->currentText())).arg(chooser->currentText().size())
                .arg(shown(model_.box(WindowModel::chooser).text)).arg(model_.box(WindowModel::chooser).text.size());
        for (int control : {model_.focus, int(WindowModel::chooser)}) {
            if (control == WindowModel::button) continue;
            // The box shows its selection again at the open list's first key.
            if (control == WindowModel::chooser && model_.listOpen) continue;
            const Caret caret = caretOf(control);
            const LineEditModel& box = model_.box(control);
            if (caret.cursor != box.cursor || caret.start != box.selectionStart() || caret.length != box.selectionLength())
                return QStringLiteral("%1: caret %2, selection %3+%4; the model caret %5, selection %6+%7")
                    .arg(controls_[control]->objectName()).arg(caret.cursor).arg(caret.start).arg(caret.length)
                    .arg(box.cursor).arg(box.selectionStart()).arg(box.selectionLength());
        }
        return std::nullopt;
    }

    WindowFixture window_;
    WindowModel model_;
    QList<QWidget*> controls_;
    int passes_ = 0;
};

// Runs the events on a fresh window: the index of the first event after
// which the window and the model differ, and the difference.
std::optional<std::pair<qsizetype, QString>> firstDifference(const QList<UserEvent>& events)
{
    Session session;
    if (!session.start()) return std::pair<qsizetype, QString>{-1, QStringLiteral("the window did not show")};
    for (qsizetype i = 0; i < events.size(); ++i)
        if (auto difference = session.apply(events[i])) return std::pair{i, *difference};
    return std::nullopt;
}

// The failing prefix with every event taken out that the failure does not
// need: runs of events first, halving their length, then single events.
QList<UserEvent> shortest(QList<UserEvent> events)
{
    for (qsizetype run = events.size() / 2; run >= 1; run /= 2) {
        for (qsizetype start = events.size() - 1 - run; start >= 0; start -= run) {
            QList<UserEvent> fewer = events;
            fewer.remove(start, run);
            if (auto failure = firstDifference(fewer)) events = fewer.first(failure->first + 1);
            start = std::min(start, events.size() - 1);
        }
    }
    return events;
}

} // namespace

// Random sequences of real key and mouse events sent to the main window,
// checked after every event against the model of what the window must show.
class EventSequenceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(20);
        // Left and Right on a selection: the desktop's convention decides
        // whether the caret goes to the selection's edge or moves from where it is.
        QLineEdit probe;
        probe.setText(QStringLiteral("abc"));
        probe.setSelection(0, 2);
        QTest::keyClick(&probe, Qt::Key_Left);
        LineEditModel::arrowsCollapseToEdge = probe.cursorPosition() == 0;
    }

    void windowFollowsTheModel_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) QTest::addRow("seed %u", seed) << seed;
    }

    void windowFollowsTheModel()
    {
        QFETCH(quint32, seed);
        const QList<UserEvent> events = randomEvents(seed, 1000);
        const auto failure = firstDifference(events);
        if (!failure) return;
        QString report = QStringLiteral("seed %1, event %2: %3\nshortest sequence that shows it:")
                             .arg(seed).arg(failure->first).arg(failure->second);
        const QList<UserEvent> minimal = shortest(events.first(failure->first + 1));
        for (const UserEvent& event : minimal) report += QStringLiteral("\n  ") + event.describe();
        if (auto again = firstDifference(minimal)) report += QStringLiteral("\n  -> ") + again->second;
        QFAIL(qPrintable(report));
    }
};

QTEST_MAIN(EventSequenceTest)
#include "event_sequence_test.moc"
