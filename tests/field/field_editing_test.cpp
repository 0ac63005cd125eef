// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field/field.h"
#include "ui/field/field_view.h"
#include "window_rules/paste_rule.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextCharFormat>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// What each box has told screen readers, as a line of text per event.
QHash<QObject*, QStringList>& accessibleEvents()
{
    static QHash<QObject*, QStringList> events;
    return events;
}

// Each box's text as a screen reader that keeps it (braille) has it from
// the insertions, removals and updates it was told of.
QHash<QObject*, QString>& toldTexts()
{
    static QHash<QObject*, QString> texts;
    return texts;
}

// The last line of a box's state: the events it told screen readers, in
// order, and back.
const QString toldPrefix = QStringLiteral("told screen readers: ");
QString toldLine(const QStringList& events) { return toldPrefix + events.join(QStringLiteral("; ")); }
QStringList toldEvents(const QString& line) { return line.mid(toldPrefix.size()).split(QStringLiteral("; "), Qt::SkipEmptyParts); }

// Qt 6.4's line edit tells screen readers nothing of what an undo or redo
// removed and inserted; the field tells it. Where the line edit told no
// text event, the field's text events are left out of the comparison: the
// told text, checked against the field's own after every action, shows
// they are right.
void leaveOutTextEventsALineEditDoesNotTell(const QStringList& expected, QStringList& actual)
{
    if (actual.isEmpty() || expected.isEmpty()) return;
    const QStringList textEvents = {QString::number(int(QAccessible::TextInserted), 16) + u' ',
                                    QString::number(int(QAccessible::TextRemoved), 16) + u' ',
                                    QString::number(int(QAccessible::TextUpdated), 16) + u' '};
    const auto isTextEvent = [&](const QString& told) {
        return std::any_of(textEvents.begin(), textEvents.end(), [&](const QString& type) { return told.startsWith(type); });
    };
    const QStringList lineTold = toldEvents(expected.last());
    if (std::any_of(lineTold.begin(), lineTold.end(), isTextEvent)) return;
    QStringList fieldTold = toldEvents(actual.last());
    fieldTold.removeIf(isTextEvent);
    actual.last() = toldLine(fieldTold);
}

// A line edit tells screen readers of its caret's moves with or without
// the focus; the field only with it, as a caret elsewhere is no news to
// them. The boxes compared here have no focus, so the line edit's caret
// events are left out of what is expected of the field.
void leaveOutCaretEventsWithoutTheFocus(QStringList& expected)
{
    if (expected.isEmpty()) return;
    const QString caret = QString::number(int(QAccessible::TextCaretMoved), 16) + u' ';
    QStringList lineTold = toldEvents(expected.last());
    lineTold.removeIf([&](const QString& told) { return told.startsWith(caret); });
    expected.last() = toldLine(lineTold);
}

// Qt's line edit, with the field's one difference: a paste keeps the
// clipboard's first line, without a leading byte-order mark.
class LineEditPastingAsAField final : public QLineEdit {
public:
    // The width the line edit lays its text out in: its contents less the
    // margin it leaves on either side, which the field leaves too.
    int lineWidth() const
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() - 2 * 2;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        QClipboard* clipboard = QApplication::clipboard();
        const QString clip = clipboard->text();
        if (!event->matches(QKeySequence::Paste) || clip.isEmpty()) return QLineEdit::keyPressEvent(event);
        const std::u16string_view kept = velirad::pastedText({reinterpret_cast<const char16_t*>(clip.utf16()),
                                                              static_cast<std::size_t>(clip.size())});
        clipboard->setText(QString::fromUtf16(kept.data(), static_cast<qsizetype>(kept.size())));
        QLineEdit::keyPressEvent(event);
        clipboard->setText(clip);
    }
};

// A field and Qt's own line edit side by side, of the same size and font,
// that take the same events. They take no focus, so that an event for one
// does not move the other's focus.
struct Pair {
    Pair()
    {
        auto* layout = new QHBoxLayout(&window);
        line = new LineEditPastingAsAField;
        field = new Field;
        for (QWidget* each : {static_cast<QWidget*>(line), static_cast<QWidget*>(field)}) {
            each->setFixedSize(121, 21);
            each->setFocusPolicy(Qt::NoFocus);
            layout->addWidget(each);
        }
        line->setMaxLength(std::numeric_limits<int>::max());
        window.show();
    }
    // Runs the same action on both, each painted afterwards, as a line
    // edit scrolls its text when it paints.
    void both(const std::function<void(QWidget*)>& action)
    {
        for (QWidget* each : {static_cast<QWidget*>(line), static_cast<QWidget*>(field)}) {
            action(each);
            each->repaint();
        }
    }

    // Waits for the window to become active, which deselects a line edit
    // without the focus a little later, and forgets what screen readers
    // were told until then.
    bool activate()
    {
        if (!QTest::qWaitForWindowActive(&window)) return false;
        QTest::qWait(10);
        accessibleEvents().clear();
        toldTexts().clear();
        return true;
    }
    // Whether the text is longer than the field lays out whole at its
    // width, the line edit's. The field then lays out a part, whose glyphs
    // may sit a fraction of a pixel off a line edit's.
    bool laidOutInParts() const { return line->text().size() > FieldView::longestWholeText(line->lineWidth()); }

    QWidget window;
    LineEditPastingAsAField* line;
    Field* field;
};

void recordAccessibleEvent(QAccessibleEvent* event)
{
    QString line = QString::number(int(event->type()), 16);
    QString& told = toldTexts()[event->object()];
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        line += QStringLiteral(" at %1 \"%2\"").arg(inserted->changePosition()).arg(inserted->textInserted().left(50));
        told.insert(inserted->changePosition(), inserted->textInserted());
        break;
    }
    case QAccessible::TextRemoved: {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        line += QStringLiteral(" at %1 \"%2\"").arg(removed->changePosition()).arg(removed->textRemoved().left(50));
        told.remove(removed->changePosition(), removed->textRemoved().size());
        break;
    }
    case QAccessible::TextUpdated: {
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        line += QStringLiteral(" \"%1\" to \"%2\"").arg(updated->textRemoved().left(50), updated->textInserted().left(50));
        told.replace(updated->changePosition(), updated->textRemoved().size(), updated->textInserted());
        break;
    }
    case QAccessible::TextCaretMoved:
        line += QStringLiteral(" to %1").arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
        break;
    case QAccessible::TextSelectionChanged: {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        line += QStringLiteral(" %1..%2 caret %3").arg(selection->selectionStart()).arg(selection->selectionEnd())
                    .arg(selection->cursorPosition());
        break;
    }
    default:
        break;
    }
    accessibleEvents()[event->object()] << line;
}

// What a user can see of an editor and what it has told its listeners.
template <typename Edit>
QStringList stateOf(Edit* edit, const QList<QSignalSpy*>& spies)
{
    QStringList state{edit->text(),
                      QStringLiteral("caret %1 selection %2 \"%3\"")
                          .arg(edit->cursorPosition()).arg(edit->selectionStart()).arg(edit->selectedText()),
                      QStringLiteral("undo %1 redo %2").arg(edit->isUndoAvailable()).arg(edit->isRedoAvailable())};
    for (QSignalSpy* spy : spies) {
        QString signal = QStringLiteral("%1:").arg(QString::fromLatin1(spy->signal()));
        for (const QList<QVariant>& arguments : std::as_const(*spy)) {
            signal += u' ';
            for (const QVariant& argument : arguments) signal += argument.toString() + u'/';
        }
        state << signal;
        spy->clear();
    }
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    for (const QAction* action : menu->actions())
        state << QStringLiteral("menu %1 %2").arg(action->text()).arg(action->isEnabled());
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(edit)->textInterface();
    state << QStringLiteral("accessible %1 %2 %3").arg(text->cursorPosition()).arg(text->selectionCount())
                 .arg(text->characterCount())
          << toldLine(accessibleEvents().take(edit));
    return state;
}

template <typename Edit>
QList<QSignalSpy*> spiesOn(Edit* edit)
{
    return {new QSignalSpy(edit, &Edit::textChanged), new QSignalSpy(edit, &Edit::textEdited),
            new QSignalSpy(edit, &Edit::cursorPositionChanged), new QSignalSpy(edit, &Edit::selectionChanged)};
}

// One random thing a user does in a box, told as text for the report.
struct Action {
    QString description;
    std::function<void(QWidget*)> run;
};

// Whether this Qt's line edit, given KEY with MODIFIERS on a selection,
// deletes more than the selection: Qt 6.4's moves a word first on
// Ctrl+Backspace and Ctrl+Delete, Qt 6.8's deletes the selection alone, as
// the field does on every Qt.
bool lineEditDeletesBeyondTheSelection(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QLineEdit probe(QStringLiteral("ab cd"));
    if (key == Qt::Key_Backspace) probe.setSelection(4, -1);
    else probe.setSelection(3, 1);
    QTest::keyClick(&probe, key, modifiers);
    return probe.text().size() < 4;
}

// While an input method composes, the keys go to it: the box gets clicks,
// then the composition's end, committed or given up.
Action compositionAction(QRandomGenerator& random, bool& composing, bool longText)
{
    if (random.bounded(3) == 0 && !longText) {
        // On the composed text, where the input method shows its caret.
        return {QStringLiteral("click on the composition"), [](QWidget* box) {
                    const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(caret.center().x(), box->height() / 2));
                    QTest::qWait(QApplication::doubleClickInterval() + 5);
                }};
    }
    composing = false;
    const bool commit = random.bounded(2) == 0;
    return {commit ? QStringLiteral("input method commits what it composed") : QStringLiteral("input method gives up"),
            [commit](QWidget* box) {
                QInputMethodEvent event;
                if (commit) event.setCommitString(QStringLiteral("77"));
                QApplication::sendEvent(box, &event);
            }};
}

// A key pressed, with modifiers.
std::function<void(QWidget*)> keyAction(Qt::Key pressed, Qt::KeyboardModifiers with)
{
    return [pressed, with](QWidget* box) { QTest::keyClick(box, pressed, with); };
}

// A character typed.
Action typedCharacter(QRandomGenerator& random, bool&, const QString& characters)
{
    const QChar c = characters[random.bounded(static_cast<int>(characters.size()))];
    // The key of a letter beyond Latin-1 is its capital's code, as a keyboard gives it.
    return {QStringLiteral("type %1").arg(c), [c](QWidget* box) {
                if (c.unicode() < 0x20) QTest::keyClick(box, Qt::Key_Return);
                else if (c.unicode() < 0x80) QTest::keyClicks(box, QString(c));
                else QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), {});
            }};
}

// An arrow, Home, End, Backspace or Delete, with Shift, Ctrl, both or neither.
Action editingKey(QRandomGenerator& random, bool&, const QString&)
{
    static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                      Qt::ControlModifier | Qt::ShiftModifier};
    static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                                   Qt::Key_Backspace, Qt::Key_Delete};
    const Qt::Key k = keys[random.bounded(6)];
    const Qt::KeyboardModifiers with = modifiers[random.bounded(4)];
    const bool deletion = k == Qt::Key_Backspace || k == Qt::Key_Delete;
    return {QStringLiteral("key %1 with %2").arg(QKeySequence(k).toString()).arg(int(with)), [k, with, deletion](QWidget* box) {
                // A line edit that deletes more than the selection is given
                // Delete, what the field does.
                const auto* line = qobject_cast<QLineEdit*>(box);
                if (deletion && line && line->hasSelectedText() && lineEditDeletesBeyondTheSelection(k, with))
                    QTest::keyClick(box, Qt::Key_Delete);
                else QTest::keyClick(box, k, with);
            }};
}

// Undo, redo, select all, cut, copy or paste, by its standard key.
Action standardCommand(QRandomGenerator& random, bool&, const QString&)
{
    static const std::pair<const char*, QKeySequence::StandardKey> commands[] = {
        {"undo", QKeySequence::Undo}, {"redo", QKeySequence::Redo}, {"select all", QKeySequence::SelectAll},
        {"cut", QKeySequence::Cut}, {"copy", QKeySequence::Copy}, {"paste", QKeySequence::Paste}};
    const auto& [name, command] = commands[random.bounded(6)];
    const QKeyCombination combination = QKeySequence(command)[0];
    return {QString::fromLatin1(name), keyAction(combination.key(), combination.keyboardModifiers())};
}

// Ctrl+Y: the other redo key.
Action otherRedoKey(QRandomGenerator&, bool&, const QString&)
{
    return {QStringLiteral("Ctrl+Y"), keyAction(Qt::Key_Y, Qt::ControlModifier)};
}

// A click or a double click, with or without Shift.
Action click(QRandomGenerator& random, bool&, const QString&)
{
    const int x = random.bounded(121);
    const bool shift = random.bounded(2) == 1;
    const bool twice = random.bounded(4) == 0;
    return {QStringLiteral("%1 at x %2%3").arg(twice ? "double-click" : "click").arg(x).arg(shift ? " with Shift" : ""),
            [x, shift, twice](QWidget* box) {
                const QPoint at(x, box->height() / 2);
                if (twice) QTest::mouseDClick(box, Qt::LeftButton, {}, at);
                else QTest::mouseClick(box, Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier, at);
                // A click long after the last one is no triple click.
                QTest::qWait(QApplication::doubleClickInterval() + 5);
            }};
}

// Text put on the clipboard, now and then longer than a field lays out whole.
Action clipboardText(QRandomGenerator& random, bool&, const QString& characters)
{
    const int roll2 = random.bounded(8);
    const int length = roll2 == 0 ? 1000 + random.bounded(3000) : roll2 < 3 ? 200 + random.bounded(300) : 1 + random.bounded(6);
    QString text;
    for (int i = 0; i < length; ++i) text += characters[random.bounded(static_cast<int>(characters.size()))];
    return {QStringLiteral("clipboard gets %1 characters").arg(length),
            [text](QWidget*) { QApplication::clipboard()->setText(text); }};
}

// An input method's text: composed, committed, replacing or selecting.
Action inputMethodEdit(QRandomGenerator& random, bool& composing, const QString& characters)
{
    const QString typed = QString(characters[random.bounded(10)]) + characters[random.bounded(10)];
    if (random.bounded(2) == 0) {
        composing = true;
        return {QStringLiteral("input method composes %1").arg(typed), [typed](QWidget* box) {
                    QTextCharFormat underlined;
                    underlined.setFontUnderline(true);
                    QInputMethodEvent event(typed, {{QInputMethodEvent::TextFormat, 0, 2, underlined},
                                                    {QInputMethodEvent::Cursor, 1, 1}});
                    QApplication::sendEvent(box, &event);
                }};
    }
    // A commit, a replacement of the character before the caret, or
    // a selection the input method sets.
    const int kind = random.bounded(3);
    static const char* const kinds[] = {"commits", "replaces the character before the caret with",
                                        "selects 0..2 and commits"};
    return {QStringLiteral("input method %1 %2").arg(kinds[kind], typed), [typed, kind](QWidget* box) {
                QList<QInputMethodEvent::Attribute> attributes;
                if (kind == 2) attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Selection, 0, 2);
                QInputMethodEvent event(QString(), attributes);
                event.setCommitString(typed, kind == 1 ? -1 : 0, kind == 1 ? 1 : 0);
                QApplication::sendEvent(box, &event);
            }};
}

// A drag of the mouse along the line.
Action drag(QRandomGenerator& random, bool&, const QString&)
{
    const int from = random.bounded(121);
    const int to = random.bounded(121);
    return {QStringLiteral("drag from x %1 to x %2").arg(from).arg(to), [from, to](QWidget* box) {
                const int y = box->height() / 2;
                QTest::mousePress(box, Qt::LeftButton, {}, QPoint(from, y));
                QTest::mouseMove(box, QPoint((from + to) / 2, y));
                QTest::mouseMove(box, QPoint(to, y));
                QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(to, y));
                QTest::qWait(QApplication::doubleClickInterval() + 5);
            }};
}

// The program puts the caret somewhere, or writes a text.
Action programEdit(QRandomGenerator& random, bool&, const QString&)
{
    if (random.bounded(2) == 0) {
        const int caret = random.bounded(12);
        return {QStringLiteral("program puts the caret at %1").arg(caret), [caret](QWidget* box) {
                    if (auto* line = qobject_cast<QLineEdit*>(box)) line->setCursorPosition(caret);
                    else qobject_cast<Field*>(box)->setCursorPosition(caret);
                }};
    }
    const QString text = QString::number(random.bounded(100000));
    return {QStringLiteral("program writes %1").arg(text), [text](QWidget* box) {
                if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(text);
                else qobject_cast<Field*>(box)->setText(text);
            }};
}

// What randomAction picks from: the first row whose bound the roll, 0 to
// 99, is below, of those that fit the text's length.
struct RandomActionRow {
    int rollBelow;
    bool shortTextsOnly;
    Action (*make)(QRandomGenerator& random, bool& composing, const QString& characters);
};
constexpr RandomActionRow randomActions[] = {
    {35, false, typedCharacter}, {60, false, editingKey}, {75, false, standardCommand},
    {80, false, otherRedoKey},   {88, true, click},       {92, false, clipboardText},
    {96, false, inputMethodEdit}, {98, true, drag},       {100, false, programEdit},
};

// longText: the box's text is longer than a field lays out whole. A
// field then lays out a part, whose glyphs may sit a fraction of a pixel off
// a line edit's, and a click on the edge between two characters may land on
// the other side: mouse actions on long texts are left to their own test.
// characters: what is typed and pasted, ten digits first.
Action randomAction(QRandomGenerator& random, bool& composing, bool longText, const QString& characters)
{
    if (composing) return compositionAction(random, composing, longText);
    const int roll = random.bounded(100);
    for (const RandomActionRow& row : randomActions)
        if (roll < row.rollBelow && !(row.shortTextsOnly && longText)) return row.make(random, composing, characters);
    return programEdit(random, composing, characters);
}
} // namespace

// A field edits, tells and shows exactly what Qt's own line edit does, for
// the same keys, clicks, clipboard and input method; and a text of a million
// characters shows as its visible part would.
class FieldEditingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(20);
        // As if a screen reader listened: every event comes to the recorder.
        QAccessible::installUpdateHandler(recordAccessibleEvent);
        QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(accessibility);
        accessibility->setActive(true);
        QVERIFY(QAccessible::isActive());
    }

    void editsAsALineEdit_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QString>("characters");
        const QString numbers = QStringLiteral("0123456789.,- eE");
        for (quint32 seed : {11u, 12u, 13u, 14u}) QTest::addRow("numbers, seed %u", seed) << seed << numbers;
        // Hebrew letters: a text that runs right to left, alone and among
        // left-to-right letters; and line breaks pasted into a field.
        const QString hebrew = QStringLiteral("0123456789 \u05D0\u05D1\u05D2\u05D3.");
        const QString mixed = QStringLiteral("0123456789 ab\u05D0\u05D1.-");
        const QString lineBreaks = QStringLiteral("0123456789 .\r\n\r\n");
        for (quint32 seed : {21u, 22u}) QTest::addRow("right to left, seed %u", seed) << seed << hebrew;
        for (quint32 seed : {31u, 32u}) QTest::addRow("mixed directions, seed %u", seed) << seed << mixed;
        for (quint32 seed : {41u, 42u}) QTest::addRow("CR LF, seed %u", seed) << seed << lineBreaks;
    }

    void editsAsALineEdit()
    {
        QFETCH(quint32, seed);
        QFETCH(QString, characters);
        Pair pair;
        QVERIFY(pair.activate());
        const auto lineSpies = spiesOn(pair.line);
        const auto fieldSpies = spiesOn(pair.field);
        QRandomGenerator random(seed);
        QStringList done;
        QStringList before;
        bool composing = false;
        for (int i = 0; i < 600; ++i) {
            const Action action = randomAction(random, composing, pair.laidOutInParts(), characters);
            done << action.description;
            pair.both(action.run);
            // Qt 6.4's line edit can be left with a selection that starts
            // before its text (redo of a deleted selection with the caret at
            // its start), and the next key then deletes text along with what
            // it types. The field leaves no selection: both are put back in
            // step, and the comparison goes on from there.
            if (pair.line->hasSelectedText() && pair.line->selectionStart() < 0) {
                pair.line->deselect();
                stateOf(pair.line, lineSpies);
                stateOf(pair.field, fieldSpies);
                continue;
            }
            QStringList expected = stateOf(pair.line, lineSpies);
            QStringList actual = stateOf(pair.field, fieldSpies);
            leaveOutCaretEventsWithoutTheFocus(expected);
            leaveOutTextEventsALineEditDoesNotTell(expected, actual);
            if (toldTexts().value(pair.field) != pair.field->text())
                QFAIL(qPrintable(QStringLiteral("after %1 actions, the last ones:\n  %2\nscreen readers were told of \"%3\", the field has \"%4\"")
                                     .arg(i + 1).arg(done.mid(std::max<qsizetype>(0, done.size() - 10)).join(QStringLiteral("\n  ")),
                                                     toldTexts().value(pair.field).left(100), pair.field->text().left(100))));
            if (actual != expected) {
                QString report = QStringLiteral("after %1 actions, the last ones:\n  %2\nbefore the last: %3\n").arg(i + 1)
                                     .arg(done.mid(std::max<qsizetype>(0, done.size() - 10)).join(QStringLiteral("\n  ")), before.mid(0, 3).join(QStringLiteral(", ")));
                for (qsizetype k = 0; k < expected.size() || k < actual.size(); ++k)
                    if (expected.value(k) != actual.value(k))
                        report += QStringLiteral("line edit: %1\nfield:     %2\n").arg(expected.value(k).left(200), actual.value(k).left(200));
                QFAIL(qPrintable(report));
            }
            before = expected;
            // The caret shows at the same place, to the pixel for a text
            // laid out whole and within a pixel for a longer one.
            const int lineCaret = pair.line->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
            const int fieldCaret = pair.field->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
            if (std::abs(lineCaret - fieldCaret) > (pair.laidOutInParts() ? 1 : 0))
                QFAIL(qPrintable(QStringLiteral("after %1 (action %2) the caret is at x %3, a line edit's at %4")
                                     .arg(done.mid(std::max<qsizetype>(0, done.size() - 10)).join(QStringLiteral(", ")))
                                     .arg(i + 1).arg(fieldCaret).arg(lineCaret)));
            // A long text is laid out from the part around what shows, so
            // its glyphs may sit a fraction of a pixel off a line edit's.
            if (pair.laidOutInParts()) continue;
            const QImage lineImage = pair.line->grab().toImage();
            const QImage fieldImage = pair.field->grab().toImage();
            if (lineImage != fieldImage) {
                lineImage.save(QStringLiteral("field_editing_line.png"));
                fieldImage.save(QStringLiteral("field_editing_field.png"));
                QFAIL(qPrintable(QStringLiteral("after \"%1\" (action %2) the field looks otherwise (images saved)")
                                     .arg(action.description).arg(i + 1)));
            }
        }
        qDeleteAll(lineSpies);
        qDeleteAll(fieldSpies);
    }

    // Runs of one kind of step, undone and redone one run at a time, leave
    // the text, caret, selection and signals of a line edit after each key.
    // A script's words are typed, except <Key> or <Shift+Key> (a key),
    // <undo>, <redo>, and <paste TEXT> (through the clipboard).
    void undoAndRedoTakeBackRunsAsALineEdit_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("backspaces") << "abcdef <Backspace> <Backspace> <Backspace> <undo> <undo> <redo> <redo> <undo>";
        QTest::newRow("deletions at one place")
            << "abcdef <Home> <Right> <Delete> <Delete> <Delete> <undo> <redo> <undo> <undo> <redo>";
        QTest::newRow("backspaces, then typing, then deletions")
            << "abcdef <Backspace> <Backspace> xy <Left> <Left> <Delete> <undo> <undo> <undo> <redo> <redo> <redo>";
        QTest::newRow("a selection made backwards, deleted")
            << "abcdef <Shift+Left> <Shift+Left> <Shift+Left> <Delete> <undo> <redo> <undo> x <undo>";
        QTest::newRow("a selection made forwards, typed over")
            << "abcdef <Home> <Right> <Shift+Right> <Shift+Right> xyz <undo> <undo> <redo> <redo> <undo>";
        QTest::newRow("a selection typed over with itself")
            << "abc <Left> <Shift+Right> c <undo> <redo> <Home> <Shift+End> <paste abc> <undo> <redo>";
        QTest::newRow("a paste over a selection, then typing")
            << "12345 <Shift+Home> <paste 6789> 0 <undo> <undo> <redo> <redo> <undo> <undo> <undo>";
        QTest::newRow("characters of two code units")
            << u8"<paste a\U0001F600b\U0001F600> <Backspace> <Backspace> <Left> <Backspace> <undo> <undo> <redo> <redo>";
        QTest::newRow("typing after undo drops the redo")
            << "abc <Backspace> <undo> d <redo> <undo> <undo> <redo> <redo>";
    }

    void undoAndRedoTakeBackRunsAsALineEdit()
    {
        QFETCH(QString, script);
        Pair pair;
        QVERIFY(pair.activate());
        const auto lineSpies = spiesOn(pair.line);
        const auto fieldSpies = spiesOn(pair.field);
        QRegularExpression words(QStringLiteral("<[^>]*>|\\S+"));
        for (const QRegularExpressionMatch& word : words.globalMatch(script)) {
            const QString step = word.captured();
            pair.both([&step](QWidget* box) {
                if (step == u"<undo>") {
                    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
                } else if (step == u"<redo>") {
                    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                } else if (step.startsWith(u"<paste ")) {
                    QApplication::clipboard()->setText(step.sliced(7).chopped(1));
                    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                } else if (step.startsWith(u'<')) {
                    const QKeySequence key(step.sliced(1).chopped(1));
                    QTest::keyClick(box, key[0].key(), key[0].keyboardModifiers());
                } else {
                    QTest::keyClicks(box, step);
                }
            });
            QStringList expected = stateOf(pair.line, lineSpies);
            QStringList actual = stateOf(pair.field, fieldSpies);
            leaveOutCaretEventsWithoutTheFocus(expected);
            leaveOutTextEventsALineEditDoesNotTell(expected, actual);
            QCOMPARE(toldTexts().value(pair.field), pair.field->text());
            QCOMPARE(actual, expected);
        }
        qDeleteAll(lineSpies);
        qDeleteAll(fieldSpies);
    }

    // Redoing the deletion of a selection leaves no selection, so the next
    // key types where the caret is and deletes nothing.
    void redoOfADeletedSelectionLeavesNoSelection_data()
    {
        QTest::addColumn<Qt::Key>("deletion");
        QTest::newRow("Delete") << Qt::Key_Delete;
        QTest::newRow("Backspace") << Qt::Key_Backspace;
    }

    void redoOfADeletedSelectionLeavesNoSelection()
    {
        QFETCH(Qt::Key, deletion);
        Field field;
        QTest::keyClicks(&field, QStringLiteral("ab"));
        QTest::keyClick(&field, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(&field, deletion);
        QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field.selectedText(), QStringLiteral("b"));
        QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(field.text(), QStringLiteral("a"));
        QVERIFY(!field.hasSelectedText());
        QCOMPARE(field.cursorPosition(), 1);
        QTest::keyClicks(&field, QStringLiteral("x"));
        QCOMPARE(field.text(), QStringLiteral("ax"));
    }

    // The caret put elsewhere by the program ends a run of typing in the
    // undo history, as in a line edit: undo takes back only what came after.
    void caretSetByTheProgramEndsAnUndoRun()
    {
        Pair pair;
        pair.both([](QWidget* box) {
            QTest::keyClicks(box, QStringLiteral("12"));
            if (auto* line = qobject_cast<QLineEdit*>(box)) line->setCursorPosition(0);
            else qobject_cast<Field*>(box)->setCursorPosition(0);
            QTest::keyClicks(box, QStringLiteral("3"));
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        });
        QCOMPARE(pair.line->text(), QStringLiteral("12"));
        QCOMPARE(pair.field->text(), pair.line->text());
        QCOMPARE(pair.field->cursorPosition(), pair.line->cursorPosition());
    }

    // With the focus, the frame, the caret and the selection look as a
    // line edit's, in a window of its own that has the focus.
    void focusedFieldLooksAsAFocusedLineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("selectAll");
        QTest::newRow("empty") << QString() << 0 << false;
        QTest::newRow("caret at the end") << QStringLiteral("2000") << 4 << false;
        QTest::newRow("caret inside") << QStringLiteral("3.115") << 2 << false;
        QTest::newRow("all selected") << QStringLiteral("0.7") << 3 << true;
        QTest::newRow("scrolled") << QStringLiteral("1234567890.1234567890e-12345") << 27 << false;
    }

    void focusedFieldLooksAsAFocusedLineEdit()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(bool, selectAll);
        const auto focusedImage = [&](auto* box) {
            box->setFixedSize(121, 21);
            box->setText(text);
            box->setCursorPosition(caret);
            if (selectAll) box->selectAll();
            box->show();
            box->activateWindow();
            if (!QTest::qWaitForWindowActive(box)) return QImage();
            box->setFocus(Qt::OtherFocusReason);
            box->repaint();
            const QImage image = box->grab().toImage();
            box->hide();
            return image;
        };
        QLineEdit line;
        Field field;
        const QImage expected = focusedImage(&line);
        QVERIFY(!expected.isNull());
        QCOMPARE(focusedImage(&field), expected);
    }

    // A text longer than a field lays out whole scrolls as a line edit's:
    // the caret and clicks land where they land in a line edit, within a
    // pixel and a character. Right-to-left text longer than the field lays
    // out whole is laid out in parts too: End and Home show its end and its
    // start where a line edit does, pixel for pixel (the parts' edges fall
    // on steps of 64 characters, where a unit of 8 begins, so that no word
    // is shaped in two halves).
    void longTextScrollsAsALineEdit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addRow("digits, spaces and stops") << QString();
        QTest::addRow("Hebrew and digits, past the whole-line limit") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD 12 ");
    }

    void longTextScrollsAsALineEdit()
    {
        QFETCH(QString, unit);
        Pair pair;
        QVERIFY(QTest::qWaitForWindowActive(&pair.window));
        QString text;
        const qsizetype length = unit.isEmpty() ? 20'000 : 24'000;
        for (int i = 0; text.size() < length; ++i)
            text += unit.isEmpty() ? QString::number(i * 7919 % 100'003) + (i % 3 ? u' ' : u'.') : unit;
        pair.both([&text](QWidget* box) {
            if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(text);
            else qobject_cast<Field*>(box)->setText(text);
        });
        const auto caretX = [](QWidget* box) { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x(); };
        const QList<std::pair<const char*, std::function<void(QWidget*)>>> steps = {
            {"Home", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Home); }},
            {"End", [](QWidget* box) { QTest::keyClick(box, Qt::Key_End); }},
            {"Left ten times", [](QWidget* box) { for (int i = 0; i < 10; ++i) QTest::keyClick(box, Qt::Key_Left); }},
            {"click at x 3", [](QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 10)); }},
            {"Left", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Left); }},
            {"click at x 60", [](QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(60, 10)); }},
            {"Ctrl+Left twice", [](QWidget* box) {
                 QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
                 QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
             }},
            {"Home", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Home); }},
        };
        const QList<std::pair<const char*, std::function<void(QWidget*)>>> endThenHome = {
            {"End", [](QWidget* box) { QTest::keyClick(box, Qt::Key_End); }},
            {"Home", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Home); }},
        };
        for (const auto& [name, step] : unit.isEmpty() ? steps : endThenHome) {
            pair.both(step);
            QTest::qWait(QApplication::doubleClickInterval() + 5);
            QVERIFY2(std::abs(pair.field->cursorPosition() - pair.line->cursorPosition()) <= 1,
                     qPrintable(QStringLiteral("%1: caret at %2, a line edit's at %3").arg(name)
                                    .arg(pair.field->cursorPosition()).arg(pair.line->cursorPosition())));
            // A caret a character apart is that character's width apart.
            if (pair.field->cursorPosition() != pair.line->cursorPosition()) continue;
            QVERIFY2(std::abs(caretX(pair.field) - caretX(pair.line)) <= 1,
                     qPrintable(QStringLiteral("%1: caret at x %2, a line edit's at %3").arg(name)
                                    .arg(caretX(pair.field)).arg(caretX(pair.line))));
            if (!unit.isEmpty())
                QVERIFY2(pair.field->grab().toImage() == pair.line->grab().toImage(),
                         qPrintable(QStringLiteral("%1: the field shows other pixels than a line edit").arg(name)));
        }
        // Back at the start, both lay the text out from its first character
        // (a part of right-to-left text may sit a fraction of a pixel off).
        if (unit.isEmpty()) QCOMPARE(pair.field->grab().toImage(), pair.line->grab().toImage());
    }

    // A field of a million characters shows its start or its end as a line
    // edit shows a text of just that start or end, and edits there.
    // A million characters are laid out a part at a time around what shows,
    // text that runs right to left too, where laying out the whole line for
    // every key and blink of the caret kept a core busy.
    void millionCharactersShowAsTheirVisiblePart_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addRow("digits and commas") << QString();
        QTest::addRow("Hebrew, Arabic and digits") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD 12 \u0645\u0631\u062D\u0628\u0627, ");
    }

    void millionCharactersShowAsTheirVisiblePart()
    {
        QFETCH(QString, unit);
        Pair pair;
        QVERIFY(QTest::qWaitForWindowActive(&pair.window));
        QString text;
        for (int i = 0; text.size() < 1'000'000; ++i) text += unit.isEmpty() ? QString::number(i % 977) + u',' : unit;
        pair.field->setText(text);
        pair.line->setText(text.left(300));
        pair.both([](QWidget* box) { QTest::keyClick(box, Qt::Key_Home); });
        if (unit.isEmpty()) {
            QCOMPARE(pair.field->grab().toImage(), pair.line->grab().toImage());
        } else {
            // Laid out from the part around what shows, and from the right
            // end: its glyphs may sit a fraction of a pixel off a line edit's.
            const QRect fieldCaret = pair.field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            const QRect lineCaret = pair.line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            QVERIFY2(std::abs(fieldCaret.x() - lineCaret.x()) <= 1,
                     qPrintable(QStringLiteral("caret at %1, a line edit's at %2").arg(fieldCaret.x()).arg(lineCaret.x())));
            QVERIFY(pair.field->positionAt(QPoint(pair.field->width() - 8, 10)) < 8);
        }

        pair.both([](QWidget* box) {
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClicks(box, QStringLiteral("42"));
        });
        QCOMPARE(pair.field->text().size(), text.size() + 2);
        QVERIFY(pair.field->text().endsWith(QStringLiteral("42")));
        const QRect caret = pair.field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(pair.field->rect().contains(caret.center()), qPrintable(QString::number(caret.center().x())));
        // The caret at the right edge, the text's last characters before it.
        QCOMPARE(pair.field->positionAt(caret.center()), pair.field->text().size());
        QVERIFY(pair.field->positionAt(QPoint(3, 10)) > pair.field->text().size() - 40);

        // Inside a word: where directions meet, one place on the screen is
        // two places in the text.
        const int middle = 500'000 + (unit.isEmpty() ? 0 : 12);
        pair.field->setCursorPosition(middle);
        pair.field->repaint();
        QTest::keyClick(pair.field, Qt::Key_Backspace);
        QCOMPARE(pair.field->text().size(), text.size() + 1);
        QCOMPARE(pair.field->cursorPosition(), middle - 1);
        const int at = pair.field->positionAt(pair.field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        QCOMPARE(at, middle - 1);
    }
};

QTEST_MAIN(FieldEditingTest)
#include "field_editing_test.moc"
