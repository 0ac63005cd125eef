// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/window_model.h"
#include "ui/utf8_text.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QWheelEvent>

#include <optional>

namespace {

using velirad::window_model::Failure;
using velirad::window_model::UserEvent;
namespace model = velirad::window_model;

// The Qt program's strings for the model.
struct QtText {
    using String = QString;
    // The leading :: is needed: inside the struct the plain name finds this member first, which
    // would then call itself without end.
    static QString fromUtf8(std::string_view text) { return ::fromUtf8(text); }
    static std::string toUtf8(const QString& text) { return text.toStdString(); }
    // fromStdU16String takes a std::u16string, so the view's characters are copied into one first.
    static QString fromUtf16(std::u16string_view text) { return QString::fromStdU16String(std::u16string(text)); }
    static std::u16string toUtf16(const QString& text) { return text.toStdU16String(); }
};
using WindowModel = model::WindowModel<QtText>;
using LineEditModel = WindowModel::Box;

// Left and Right on a selection: the desktop's convention decides whether
// the caret goes to the selection's edge or moves from where it is. Asked
// of a line edit once, for every session.
model::Conventions conventions()
{
    // The lambda runs at the first call only, and later calls return the stored answer. It makes a
    // widget, so the first call has to come after the QApplication exists; a namespace-scope
    // variable must not be set from this function.
    static const model::Conventions desktop = [] {
        QLineEdit probe;
        probe.setText(QStringLiteral("abc"));
        // The selection covers "ab" and leaves the caret at 2. After Left, 0 means that the caret
        // went to the selection's edge, and 1 that it moved one step from where it was.
        probe.setSelection(0, 2);
        QTest::keyClick(&probe, Qt::Key_Left);
        return model::Conventions{probe.cursorPosition() == 0};
    }();
    return desktop;
}

// The window and its model, taking the same events.
class Session {
public:
    // Must succeed before the first apply(), since controls_ is empty until then. False means the
    // window did not show, and nothing has been connected.
    bool start()
    {
        if (!window_.show()) return false;
        // The list is filled in the order of the model's control numbers, so controls_[n] is the
        // widget of control n and indexOf() turns a widget back into its number. The focus checks
        // and the clicks rely on this.
        controls_.clear();
        for (int control = 0; control < model::controlCount; ++control)
            controls_ << (control == model::chooser ? window_.chooser() : window_.control<QWidget>(fromUtf8(model::controlName(control))));
        // Every field change and every click of the button runs one pass.
        for (int i = 0; i < model::fieldCount; ++i)
            QObject::connect(qobject_cast<Field*>(controls_[i]), &Field::changed, [this] { ++passes_; });
        // The button has its own number and signal, so it is connected apart from the fields. Both
        // kinds add to the same counter, which difference() compares with the model's total.
        QObject::connect(qobject_cast<QPushButton*>(controls_[model::button]), &QPushButton::clicked,
                         [this] { ++passes_; });
        // The model starts from the focus, caret and selection that the shown window really has,
        // so the first event is judged from the same starting point on both sides.
        adoptFocusedCaret();
        return true;
    }

    // Sends the event to the window and to the model; the first difference
    // between them afterwards, if any.
    std::optional<QString> apply(const UserEvent& event)
    {
        model_.startEvent();
        // The events the open list does not take close it first, with Escape.
        if (model_.listOpen && !model::takenByTheOpenList(event.kind)) {
            // The window goes first and the model follows only when the list has really closed.
            // The event itself is sent after that, to a closed list.
            WindowFixture::key(Qt::Key_Escape);
            if (!window_.listClosed()) return QStringLiteral("Escape did not close the list");
            model_.closeList();
        }
        // Several steps return their failure before the model has taken the event. Comparing the
        // two then would only report a consequence, so the failure itself is returned.
        if (std::optional<QString> failed = send(event)) return failed;
        return difference();
    }

private:
    // Sends one event to both; what the window failed to do, if anything.
    std::optional<QString> send(const UserEvent& event)
    {
        // An event that makes no sense in the present state, such as an arrow key away from the
        // chooser, is skipped on both sides and returns nullopt. The state to judge this by is
        // read from the model, before the model takes the event. Skipping keeps any sequence
        // playable, also one from which earlier events have been removed.
        switch (event.kind) {
        case UserEvent::Tab: return tab(1);
        case UserEvent::BackTab: return tab(-1);
        case UserEvent::OpenList: return openList(event.opener);
        case UserEvent::ReturnInList: return closeList(Qt::Key_Return);
        case UserEvent::EscapeInList: return closeList(Qt::Key_Escape);
        case UserEvent::PickFromList: return pickFromList(event.item);
        case UserEvent::ClickControl: return clickControl(event.control);
        case UserEvent::Wheel: return turnWheel(event.down, event.chooserFocused);
        case UserEvent::About:
            // The model is not told of this event: the comparison that follows checks that opening
            // and closing the window left texts, passes, reports and focus as they were.
            if (!window_.openAndCloseAbout()) return QStringLiteral("the About window did not show and close");
            return std::nullopt;
        case UserEvent::Type:
            WindowFixture::type(QString::fromStdU16String(event.text));
            model_.type(QString::fromStdU16String(event.text));
            return std::nullopt;
        case UserEvent::Backspace:
            WindowFixture::key(Qt::Key_Backspace);
            model_.backspace();
            return std::nullopt;
        case UserEvent::Delete:
            WindowFixture::key(Qt::Key_Delete);
            model_.del();
            return std::nullopt;
        case UserEvent::Move: {
            // Indexed by the number of event.move, so the keys must stay in the order of that
            // enumeration's values.
            static constexpr Qt::Key keys[] = {Qt::Key_Home, Qt::Key_Left, Qt::Key_Right, Qt::Key_End};
            if (model_.focus == model::button) return std::nullopt; // arrows on a button are not a text move
            WindowFixture::key(keys[int(event.move)], event.shift ? Qt::ShiftModifier : Qt::NoModifier);
            model_.move(event.move, event.shift);
            return std::nullopt;
        }
        case UserEvent::Arrow:
            // Up and Down are sent only while the chooser has the focus, where they step through
            // its items.
            if (model_.focus != model::chooser) return std::nullopt;
            WindowFixture::key(event.down ? Qt::Key_Down : Qt::Key_Up);
            model_.step(event.down);
            return std::nullopt;
        case UserEvent::ClickButton1:
            QTest::mouseClick(controls_[model::button], Qt::LeftButton);
            model_.clickButton1();
            return std::nullopt;
        case UserEvent::Paste:
            // Each paste brings its own text, so it does not depend on what an earlier event left
            // on the clipboard. The text is set even when the button has the focus and no key
            // follows.
            QApplication::clipboard()->setText(QString::fromStdU16String(event.text));
            if (model_.focus == model::button) return std::nullopt;
            WindowFixture::key(Qt::Key_V, Qt::ControlModifier);
            model_.paste(QString::fromStdU16String(event.text));
            return std::nullopt;
        }
        // Reached only by a kind without a case above; such an event would count as one that does
        // nothing.
        return std::nullopt;
    }

    std::optional<QString> tab(int step)
    {
        // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier still set.
        if (step > 0) WindowFixture::key(Qt::Key_Tab);
        else WindowFixture::key(Qt::Key_Backtab, Qt::ShiftModifier);
        // With the list closed, Tab only moves the focus. With it open, the same key must also
        // close the list, which is checked before the model takes its separate step for this case.
        if (!model_.listOpen) {
            model_.tab(step);
            return std::nullopt;
        }
        if (!window_.listClosed()) return QStringLiteral("Tab did not close the list");
        model_.tabFromList(step);
        return std::nullopt;
    }

    std::optional<QString> openList(UserEvent::Opener opener)
    {
        GearboxChooser* chooser = window_.chooser();
        const bool byClick = opener == UserEvent::Opener::ClickOnArrow;
        // F4 and Alt+Down go to the focused widget, so they need the chooser's focus; a click on
        // the arrow works from anywhere. An open list is not opened again.
        if (model_.listOpen || (!byClick && model_.focus != model::chooser)) return std::nullopt;
        // The click lands 6 pixels inside the chooser's right edge at half its height, on the
        // arrow button.
        if (opener == UserEvent::Opener::F4) WindowFixture::key(Qt::Key_F4);
        else if (opener == UserEvent::Opener::AltDown) WindowFixture::key(Qt::Key_Down, Qt::AltModifier);
        else QTest::mouseClick(chooser, Qt::LeftButton, {}, QPoint(chooser->width() - 6, chooser->height() / 2));
        // The list is a window of its own and appears after the key or click has been handled, so
        // the next event has to wait for it.
        if (!QTest::qWaitForWindowExposed(chooser->view()->window())) return QStringLiteral("the list did not open");
        model_.openList(byClick);
        return std::nullopt;
    }

    std::optional<QString> closeList(Qt::Key key)
    {
        // Without an open list the key would go to whatever has the focus and mean something else,
        // so it is not sent.
        if (!model_.listOpen) return std::nullopt;
        WindowFixture::key(key);
        if (!window_.listClosed()) return QStringLiteral("the list did not close");
        // The model takes the same step for Return and Escape, so the window has to end in the
        // same state after either key.
        model_.closeList();
        return std::nullopt;
    }

    std::optional<QString> pickFromList(int item)
    {
        GearboxChooser* chooser = window_.chooser();
        QAbstractItemView* list = chooser->view();
        QTest::mouseClick(chooser, Qt::LeftButton, {}, QPoint(chooser->width() - 6, chooser->height() / 2));
        if (!QTest::qWaitForWindowExposed(list->window())) return QStringLiteral("the list did not open");
        // The list takes no click until the opening click's double-click time is over.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 5);
        // Read after the opening click and before the item's click can move it. The model is given
        // this position instead of working out where the opening click left the caret.
        const qsizetype caret = chooser->box()->cursorPosition();
        // visualRect() is in the coordinates of the list's viewport, so the move and the click go
        // to the viewport and not to the list itself.
        const QPoint itemCentre = list->visualRect(list->model()->index(item, 0)).center();
        QTest::mouseMove(list->viewport(), itemCentre);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCentre);
        // The list may hide only after the click has returned, so this waits for it instead of
        // looking once.
        if (!QTest::qWaitFor([list] { return !list->isVisible(); })) return QStringLiteral("the list did not close");
        model_.pickFromList(item, caret);
        return std::nullopt;
    }

    std::optional<QString> clickControl(int control)
    {
        // Goes back through send(), so a click chosen by control number and the ClickButton1 event
        // do exactly the same to both sides.
        if (control == model::button) return send({UserEvent::ClickButton1});
        // The control's number spreads the clicks over the text. In a target 100 pixels wide,
        // numbers 0 to 4 give x = 3, 22, 41, 60 and 79, and number 5 starts again at 3.
        QWidget* target = controls_[control];
        // A click into the box's text, left of the chooser's arrow button.
        const int x = 3 + (target->width() - 24) * (control % 5) / 4;
        // For the chooser the click goes to the box inside it. The point was measured in the
        // chooser, so it is mapped to the box's own coordinates first.
        QWidget* box = control == model::chooser ? window_.chooser()->box() : target;
        QTest::mouseClick(box, Qt::LeftButton, {}, box->mapFrom(target, QPoint(x, target->height() / 2)));
        // Which character lies under a pixel depends on the font, so the caret is read from the
        // window and handed to the model. The comparison afterwards therefore tests what else the
        // click did, not where it put the caret.
        model_.click(control, caretOf(control).cursor);
        return std::nullopt;
    }

    std::optional<QString> turnWheel(bool down, bool chooserFocused)
    {
        GearboxChooser* chooser = window_.chooser();
        // Moves the focus first when the event asks for it, and the model takes that as a click.
        // Without the request the focus stays where it is, which may already be the chooser.
        if (chooserFocused && model_.focus != model::chooser) {
            chooser->setFocus(Qt::MouseFocusReason);
            model_.click(model::chooser, chooser->box()->cursorPosition());
        }
        const QPointF at(chooser->width() / 2.0, chooser->height() / 2.0);
        // One notch of a usual wheel is 120 units, negative when turned down.
        QWheelEvent wheel(at, chooser->mapToGlobal(at), {}, QPoint(0, down ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(chooser, &wheel);
        // The wheel is sent to the chooser whether or not it has the focus, but the model steps
        // only when it has. An unfocused chooser that changed its item would show up as a
        // difference.
        if (model_.focus == model::chooser) model_.step(down);
        return std::nullopt;
    }

    void adoptFocusedCaret()
    {
        const int index = static_cast<int>(controls_.indexOf(QApplication::focusWidget()));
        // A focus outside the known controls, or none, is taken as control 0.
        model_.focus = index < 0 ? 0 : index;
        // The button has no text, so there is no caret to copy.
        if (model_.focus == model::button) return;
        const Caret caret = caretOf(model_.focus);
        LineEditModel& box = model_.focusedBox();
        box.cursor = caret.cursor;
        // The anchor is the selection's other end. For a selection from 2 to 5, a caret at 2 gives
        // anchor 5 and a caret at 5 gives anchor 2; without a selection both are the caret.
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
        // Without a selection Qt gives -1 as the selection's start, so the caret stands in for it,
        // as the model's selectionStart() is expected to do.
        const qsizetype cursor = box->cursorPosition();
        return {cursor, box->hasSelectedText() ? box->selectionStart() : cursor, box->selectedText().size()};
    }
    Caret caretOf(int control) const
    {
        // The chooser's entry in controls_ is not a Field, and the cast below would give null, so
        // its inner box is asked.
        if (control == model::chooser) return caretIn(window_.chooser()->box());
        return caretIn(qobject_cast<const Field*>(controls_[control]));
    }
    // Shortens texts for the messages only; the comparisons use the whole text.
    static QString shown(const QString& text) { return text.size() > 40 ? text.left(40) + QStringLiteral("…") : text; }

    std::optional<QString> difference() const
    {
        // The checks run from the results to the details, and the first that fails is the one
        // reported. They only read, so a check cannot disturb the next event.
        for (int i = 0; i < model::fieldCount; ++i) {
            const QString actual = qobject_cast<Field*>(controls_[i])->text();
            if (actual != model_.fieldText(i))
                return QStringLiteral("field %1 shows \"%2\", the model \"%3\"")
                    .arg(controls_[i]->objectName(), shown(actual), shown(model_.fieldText(i)));
        }
        // Catches a pass too many or too few even when it leaves the same texts in the fields.
        if (passes_ != model_.passesRun())
            return QStringLiteral("%1 passes ran, the model ran %2").arg(passes_).arg(model_.passesRun());
        // The reports are compared by content but only their numbers are printed, so the message
        // may show two equal numbers.
        if (window_.reporter.reports != model_.reports())
            return QStringLiteral("%1 reports, the model %2").arg(window_.reporter.reports.size()).arg(model_.reports().size());
        // The open list holds the keyboard for the chooser.
        QWidget* focused = model_.listOpen ? window_.chooser() : QApplication::focusWidget();
        // Gives -1 when the focus is on no known control; the message then says "nothing".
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
        if (chooser->text() != model_.box(model::chooser).text)
            return QStringLiteral("chooser shows \"%1\" (%2 characters), the model \"%3\" (%4)")
                .arg(shown(chooser->text())).arg(chooser->text().size())
                .arg(shown(model_.box(model::chooser).text)).arg(model_.box(model::chooser).text.size());
        // The chooser's caret is compared even when the focus is elsewhere. When the chooser has
        // the focus, it is simply checked twice.
        for (int control : {model_.focus, model::chooser}) {
            if (control == model::button) continue;
            // The box shows its selection again at the open list's first key.
            if (control == model::chooser && model_.listOpen) continue;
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
    WindowModel model_{conventions()};
    QList<QWidget*> controls_;
    int passes_ = 0;
};

// Runs the events on a fresh window: the first event after which the
// window and the model differ, and the difference.
std::optional<Failure> firstDifference(const std::vector<UserEvent>& events)
{
    // Each run has its own window and model, so the runs made while shortening a sequence do not
    // influence one another.
    Session session;
    // No event number: the failure came before the first event.
    if (!session.start()) return Failure{std::nullopt, "the window did not show"};
    for (std::size_t i = 0; i < events.size(); ++i)
        if (auto difference = session.apply(events[i])) return Failure{i, difference->toStdString()};
    return std::nullopt;
}

} // namespace

// Random sequences of real key and mouse events sent to the main window,
// checked after every event against the model of what the window must show.
class EventSequenceTest : public QObject {
    Q_OBJECT

private slots:
    // pickFromList() waits this interval plus 5 ms at every pick, so 25 ms here instead of the
    // desktop's much longer usual time.
    void initTestCase() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(20); }

    void windowFollowsTheModel_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) QTest::addRow("seed %u", seed) << seed;
    }

    void windowFollowsTheModel()
    {
        QFETCH(quint32, seed);
        std::vector<UserEvent> events = model::randomEvents(seed, 1000, {});
        const auto failure = firstDifference(events);
        if (!failure) return;
        // A window that did not show has no event to shorten the sequence to. QFAIL returns, so
        // the lines below can rely on the event's number.
        if (!failure->event) QFAIL(failure->what.c_str());
        std::string report = "seed " + std::to_string(seed) + ", event " + std::to_string(*failure->event) + ": "
            + failure->what + "\nshortest sequence that shows it:";
        // Events after the failing one played no part. A failure at event 6 keeps the seven events
        // 0 to 6.
        events.resize(*failure->event + 1);
        const std::vector<UserEvent> minimal = model::shortest(events, firstDifference, 400);
        for (const UserEvent& event : minimal) report += "\n  " + event.describe();
        // The shortened sequence may fail in another way than the full one, so it is run once more
        // and its own difference is added.
        if (auto again = firstDifference(minimal)) report += "\n  -> " + again->what;
        QFAIL(report.c_str());
    }
};

QTEST_MAIN(EventSequenceTest)
#include "event_sequence_test.moc"
