// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/recording_reporter.h"
#include "tests/ui/try_compare.h"
#include "tests/ui/window_fixture.h"
#include "ui/gearbox_chooser.h"
#include "ui/speed_announcement.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/build_config.h"
#include "window_rules/window_layout.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <string>

namespace {

// The names of the notifications shown, in order, as a screen reader
// hears them that keeps a name until it is told of its change (Orca 48).
QStringList& shownNotifications()
{
    static QStringList shown;
    return shown;
}

void recordNotification(QAccessibleEvent* event)
{
    static QString keptName;
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (!accessible || accessible->role() != QAccessible::Notification) return;
    if (event->type() == QAccessible::NameChanged) keptName = accessible->text(QAccessible::Name);
    else if (event->type() == QAccessible::ObjectShow) shownNotifications() << keptName;
}

// The text, selection and caret events each object sent, in order, as
// "type:text" (a selection as "selected:start-end", a caret as "caret:at").
QHash<QObject*, QStringList>& textEvents()
{
    static QHash<QObject*, QStringList> told;
    return told;
}

void recordTextEvent(QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
        textEvents()[event->object()] << "inserted:" + static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        break;
    case QAccessible::TextRemoved:
        textEvents()[event->object()] << "removed:" + static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
        break;
    case QAccessible::TextUpdated:
        textEvents()[event->object()] << "updated:" + static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        break;
    case QAccessible::TextSelectionChanged: {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        textEvents()[event->object()]
            << QStringLiteral("selected:%1-%2").arg(selection->selectionStart()).arg(selection->selectionEnd());
        break;
    }
    case QAccessible::TextCaretMoved:
        textEvents()[event->object()]
            << QStringLiteral("caret:%1").arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
        break;
    default:
        break;
    }
}

// The text and caret events each object sent, counted by type.
QHash<QObject*, QHash<QAccessible::Event, int>>& eventCounts()
{
    static QHash<QObject*, QHash<QAccessible::Event, int>> counted;
    return counted;
}

void countEvent(QAccessibleEvent* event) { ++eventCounts()[event->object()][event->type()]; }

// What was told as focused, in order: an item by its name, a control by
// its role.
QStringList& focusedItems()
{
    static QStringList focused;
    return focused;
}

void recordFocus(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::Focus) return;
    if (QAccessibleInterface* told = event->accessibleInterface())
        focusedItems() << (event->child() >= 0 ? told->text(QAccessible::Name) : QString::number(told->role()));
}

// Turns the platform's accessibility on, as a screen reader's presence
// does, so that events are sent, and has the handler hear them; whether
// accessibility is on.
bool listenAsAScreenReader(QAccessible::UpdateHandler handler)
{
    QAccessible::installUpdateHandler(handler);
    QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!accessibility) return false;
    accessibility->setActive(true);
    return QAccessible::isActive();
}

} // namespace

// What a screen reader is told of each control, read through Qt's
// accessibility interface.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        const auto row = [](const char* control, const char* name, QAccessible::Role role) {
            QTest::newRow(control) << QString::fromUtf8(name) << role;
        };
        row("dvig", "Обороты двигателя", QAccessible::EditableText);
        row("koleso", "Диаметр колеса, м", QAccessible::EditableText);
        row("most", "Перед. число моста", QAccessible::EditableText);
        row("kpp1", "Перед. число КПП, I", QAccessible::EditableText);
        row("kpp2", "Перед. число КПП, II", QAccessible::EditableText);
        row("kpp3", "Перед. число КПП, III", QAccessible::EditableText);
        row("kpp4", "Перед. число КПП, IV", QAccessible::EditableText);
        row("kppr", "Перед. число КПП, R", QAccessible::EditableText);
        row("z1", "Z1", QAccessible::EditableText);
        row("z2", "Z2", QAccessible::EditableText);
        row("z1_z2", "Z1/Z2", QAccessible::EditableText);
        row("Edit1", "Скорость км/ч, I", QAccessible::EditableText);
        row("Edit2", "Скорость км/ч, II", QAccessible::EditableText);
        row("Edit3", "Скорость км/ч, III", QAccessible::EditableText);
        row("Edit4", "Скорость км/ч, IV", QAccessible::EditableText);
        row("Edit5", "Скорость км/ч, R", QAccessible::EditableText);
        row("Button1", "Рассчет", QAccessible::Button);
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        velirad::RecordingReporter reporter;
        TForm1 form(reporter);
        QWidget* control = form.findChild<QWidget*>(QTest::currentDataTag());
        QVERIFY(control);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->role(), role);
    }

    // A screen reader says a control's labels in place of its name, if it
    // has any: each control is told by what it is, with its unit, as the
    // table both programs name their controls by says.
    void spokenNames_data()
    {
        QTest::addColumn<QString>("spoken");
        for (const auto& [control, spoken] : velirad::layout::spokenNames)
            QTest::newRow(std::string(control).c_str()) << QString::fromUtf8(spoken.data(), static_cast<qsizetype>(spoken.size()));
    }

    void spokenNames()
    {
        QFETCH(QString, spoken);
        velirad::RecordingReporter reporter;
        TForm1 form(reporter);
        QWidget* control = form.findChild<QWidget*>(QTest::currentDataTag());
        QVERIFY(control);
        // The chooser takes the focus in its box, which is what is spoken.
        if (auto* chooser = qobject_cast<GearboxChooser*>(control)) control = chooser->box();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QStringList labels;
        for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        QCOMPARE(labels.isEmpty() ? accessible->text(QAccessible::Name) : labels.join(u' '), spoken);
    }

    // On Unix, Qt names a combo box by its text and tells its caption through
    // its label relation, which screen readers there announce.
    void chooserIsLabelledByItsCaption()
    {
        velirad::RecordingReporter reporter;
        TForm1 form(reporter);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form.findChild<QWidget*>("ComboBox1"));
        QCOMPARE(accessible->role(), QAccessible::ComboBox);
        QStringList labels;
        for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{"Выбор КПП"});
#ifndef Q_OS_UNIX
        QCOMPARE(accessible->text(QAccessible::Name), QString("Выбор КПП"));
#endif
    }

    // The speeds an edit changed reach a screen reader as a notification
    // shown once the user pauses: once, only what changed, nothing for an
    // edit that changed no speed; each new name told, for a reader that
    // keeps names.
    void changedSpeedsAreNotifiedOnce()
    {
        WindowFixture window;
        QVERIFY(window.show());
        QVERIFY(listenAsAScreenReader(recordNotification));
        window.control<QPushButton>(QStringLiteral("Button1"))->click(); // the speeds shown
        TRY_COMPARE(shownNotifications().size(), 1);
        QCOMPARE(shownNotifications().first().count(QStringLiteral("Скорость км/ч")), 5);
        // Pressed again, it changes no speed: they are told all the same.
        window.control<QPushButton>(QStringLiteral("Button1"))->click();
        TRY_COMPARE(shownNotifications().size(), 2);
        QCOMPARE(shownNotifications().last(), shownNotifications().first());
        shownNotifications().clear();

        Field* kpp1 = window.control(QStringLiteral("kpp1"));
        kpp1->setFocus(Qt::TabFocusReason);
        TRY_COMPARE(QApplication::focusWidget(), kpp1);
        QTest::keyClick(kpp1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(kpp1, QStringLiteral("3.5"));
        TRY_VERIFY(!shownNotifications().isEmpty());
        QCOMPARE(shownNotifications(), QStringList{"Скорость км/ч, I 4.73"});
        QCOMPARE(window.text("Edit1"), QString("4.73"));
        // A character that leaves every speed as it was says nothing.
        QTest::keyClicks(kpp1, QStringLiteral("0"));
        QCOMPARE(window.text("kpp1"), QString("3.50"));
        QTest::qWait(SpeedAnnouncement::pauseMilliseconds * 2);
        QCOMPARE(shownNotifications().size(), 1);
        // Characters typed faster than the pause say it once, at the end.
        Field* dvig = window.control(QStringLiteral("dvig"));
        dvig->setFocus(Qt::TabFocusReason);
        TRY_COMPARE(QApplication::focusWidget(), dvig);
        QTest::keyClick(dvig, Qt::Key_End);
        QTest::keyClicks(dvig, QStringLiteral("00"));
        TRY_COMPARE(shownNotifications().size(), 2);
        const auto allSpeeds = [](const QStringList& speeds) {
            return QString("Скорость км/ч, I %1, Скорость км/ч, II %2, Скорость км/ч, III %3, "
                           "Скорость км/ч, IV %4, Скорость км/ч, R %5")
                .arg(speeds[0], speeds[1], speeds[2], speeds[3], speeds[4]);
        };
        const QStringList speeds = window.speeds();
        QCOMPARE(shownNotifications().last(), allSpeeds(speeds));
        QTest::qWait(SpeedAnnouncement::pauseMilliseconds * 2);
        QCOMPARE(shownNotifications().size(), 2);
        // What is told is measured from before the pause's first pass: a
        // key and its Backspace within one pause change every speed twice
        // and leave them as they were, so nothing is told.
        QTest::keyClicks(dvig, QStringLiteral("0"));
        QTest::keyClick(dvig, Qt::Key_Backspace);
        QCOMPARE(window.speeds(), speeds);
        QTest::qWait(SpeedAnnouncement::pauseMilliseconds * 2);
        QCOMPARE(shownNotifications().size(), 2);
        // Keys a third of the pause apart, over more than a pause: the pause
        // runs from the last pass, and what is told, once, is the speeds at
        // its end.
        for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_5, Qt::Key_0, Qt::Key_0}) {
            QTest::keyClick(dvig, key);
            QTest::qWait(SpeedAnnouncement::pauseMilliseconds / 3);
        }
        QCOMPARE(window.text("dvig"), QString("2000500"));
        TRY_COMPARE(shownNotifications().size(), 3);
        QCOMPARE(shownNotifications().last(), allSpeeds(window.speeds()));
        QTest::qWait(SpeedAnnouncement::pauseMilliseconds * 2);
        QCOMPARE(shownNotifications().size(), 3);
        QAccessible::installUpdateHandler(nullptr);
    }

    // A pick or a completion tells the box's new text before its selection,
    // so that a screen reader says the new text, not what the selection's
    // move left unselected: the old text removed, in two pieces (Orca says
    // "Selection deleted" of a removal of the text it knew selected), the
    // new one inserted, even when the text stays as it was (a letter of the
    // completed name typed). A pick is inserted whole, then its selection;
    // a completion as the part typed and the part completed, which is the
    // selection, told by nothing more (Orca 48 would compare it with the
    // selection before the key). The box is focused for a reader while the
    // chooser is. Keys as the user presses them, into the window.
    void chooserTellsItsTextBeforeItsSelection()
    {
        WindowFixture window;
        QVERIFY(window.show());
        QVERIFY(listenAsAScreenReader(recordTextEvent));
        Field* box = window.chooser()->box();
        window.control(QStringLiteral("Edit5"))->setFocus(Qt::TabFocusReason);
        window.key(Qt::Key_Tab);
        window.key(Qt::Key_Tab);
        TRY_COMPARE(QApplication::focusWidget(), window.chooser());
        QCOMPARE(box->selectedText(), QString("ГАЗ-53"));
        QVERIFY(QAccessible::queryAccessibleInterface(box)->state().focused);
        textEvents().clear();
        const auto told = [box](std::initializer_list<const char*> events) {
            QStringList expected;
            for (const char* event : events) expected << QString::fromUtf8(event);
            const QStringList actual = textEvents().value(box);
            textEvents().clear();
            return actual == expected ? QString() : actual.join(" | ");
        };
        window.type(QStringLiteral("в"));
        QCOMPARE(box->text(), QString("вАЗ 2101"));
        QCOMPARE(told({"removed:АЗ-53", "removed:Г", "inserted:в", "inserted:АЗ 2101"}), QString());
        window.key(Qt::Key_Up);
        QCOMPARE(told({"removed:АЗ 2101", "removed:в", "inserted:ГАЗ-52", "selected:0-6"}), QString());
        window.type(QStringLiteral("Г"));
        QCOMPARE(told({"removed:АЗ-52", "removed:Г", "inserted:Г", "inserted:АЗ-53"}), QString());
        window.type(QStringLiteral("А"));
        QCOMPARE(box->text(), QString("ГАЗ-53"));
        QCOMPARE(told({"removed:АЗ-53", "removed:Г", "inserted:ГА", "inserted:З-53"}), QString());
        window.type(QStringLiteral("З-53"));
        QCOMPARE(box->selectedText(), QString());
        QCOMPARE(textEvents().value(box).last(), QString("caret:6"));
        textEvents().clear();
        window.key(Qt::Key_Down);
        window.key(Qt::Key_Down);
        window.key(Qt::Key_Down);
        QCOMPARE(window.chooser()->currentIndex(), 3);
        textEvents().clear();
        window.key(Qt::Key_Down); // past the last item: nothing
        QCOMPARE(told({}), QString());
        window.control(QStringLiteral("Edit5"))->setFocus(Qt::TabFocusReason);
        QVERIFY(!QAccessible::queryAccessibleInterface(box)->state().focused);
        QAccessible::installUpdateHandler(nullptr);
    }

    // Only the field the user is in tells its edits: the text a pass writes
    // into the others is read when a screen reader asks for it (or as the
    // field takes the focus), and told, it would only make the reader ask
    // each of them everything again. The caret the typing leaves after the
    // inserted text is not told apart from the insertion; a move of it is.
    void onlyTheFocusedFieldTellsItsEdits()
    {
        WindowFixture window;
        QVERIFY(window.show());
        Field* dvig = window.control(QStringLiteral("dvig"));
        dvig->setFocus(Qt::TabFocusReason);
        TRY_COMPARE(QApplication::focusWidget(), dvig);
        QTest::keyClick(dvig, Qt::Key_End);
        QVERIFY(listenAsAScreenReader(countEvent));
        eventCounts().clear();
        QTest::keyClick(dvig, Qt::Key_0);
        QCOMPARE(eventCounts()[dvig][QAccessible::TextInserted], 1);
        QCOMPARE(eventCounts()[dvig][QAccessible::TextCaretMoved], 0);
        for (const char* written : {"z1_z2", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}) {
            Field* field = window.control(QString::fromLatin1(written));
            QVERIFY2(eventCounts().value(field).isEmpty(), written);
            QVERIFY(!field->text().isEmpty());
        }
        QCOMPARE(window.text("Edit1"), window.speeds().first());
        QTest::keyClick(dvig, Qt::Key_Left);
        QCOMPARE(eventCounts()[dvig][QAccessible::TextCaretMoved], 1);
        QTest::keyClick(dvig, Qt::Key_Backspace);
        QCOMPARE(eventCounts()[dvig][QAccessible::TextRemoved], 1);
        QCOMPARE(eventCounts()[dvig][QAccessible::TextCaretMoved], 1);
        QAccessible::installUpdateHandler(nullptr);
        eventCounts().clear();
    }

    // Tab tells the field it moves to, with its text selected, and nothing
    // of the field it leaves: the selection the focus puts there and takes
    // away is not told apart.
    void tabTellsOnlyTheFocus()
    {
        WindowFixture window;
        QVERIFY(window.show());
        Field* dvig = window.control(QStringLiteral("dvig"));
        Field* kpp1 = window.control(QStringLiteral("kpp1"));
        dvig->setFocus(Qt::TabFocusReason);
        TRY_COMPARE(QApplication::focusWidget(), dvig);
        QTest::keyClick(dvig, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(dvig->hasSelectedText());
        QVERIFY(listenAsAScreenReader(countEvent));
        eventCounts().clear();
        QTest::keyClick(dvig, Qt::Key_Tab);
        TRY_COMPARE(QApplication::focusWidget(), kpp1);
        QCOMPARE(kpp1->selectedText(), QString("6.55"));
        QVERIFY(!dvig->hasSelectedText());
        QCOMPARE(eventCounts()[kpp1][QAccessible::Focus], 1);
        QCOMPARE(eventCounts()[kpp1][QAccessible::TextSelectionChanged], 0);
        QCOMPARE(eventCounts()[dvig][QAccessible::TextSelectionChanged], 0);
        // A selection the user makes in the field is told.
        QTest::keyClick(kpp1, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(eventCounts()[kpp1][QAccessible::TextSelectionChanged], 1);
        QAccessible::installUpdateHandler(nullptr);
        eventCounts().clear();
    }

    // The open list tells its selected item once it has the focus, or, with
    // none selected, is described so.
    void openListTellsTheSelectedItem()
    {
        WindowFixture window;
        QVERIFY(window.show());
        GearboxChooser* chooser = window.chooser();
        chooser->setFocus(Qt::TabFocusReason);
        TRY_COMPARE(QApplication::focusWidget(), chooser);
        QVERIFY(listenAsAScreenReader(recordFocus));
        chooser->showPopup();
        TRY_VERIFY(chooser->view()->hasFocus());
        QCOMPARE(QAccessible::queryAccessibleInterface(chooser->view())->text(QAccessible::Description),
                 QString::fromUtf8(GearboxChooser::noItemSelected));
        const QString list = QString::number(QAccessible::List);
        TRY_COMPARE(focusedItems().value(focusedItems().size() - 1), list);
        QTest::qWait(20);
        QCOMPARE(focusedItems().last(), list);
        chooser->hidePopup();
        focusedItems().clear();
        window.key(Qt::Key_Down); // ГАЗ-53, then ГАЗ-69 ГАЗ-21
        window.key(Qt::Key_Down);
        QCOMPARE(chooser->currentIndex(), 1);
        chooser->showPopup();
        TRY_COMPARE(focusedItems().value(focusedItems().size() - 1), QString("ГАЗ-69 ГАЗ-21"));
        QCOMPARE(QAccessible::queryAccessibleInterface(chooser->view())->text(QAccessible::Description), QString());
        chooser->hidePopup();
        QAccessible::installUpdateHandler(nullptr);
        focusedItems().clear();
    }

    // Units, and which fields the program fills in itself.
    void descriptions_data()
    {
        QTest::addColumn<QString>("description");
        const auto row = [](const char* control, const char* description) {
            QTest::newRow(control) << QString::fromUtf8(description);
        };
        row("dvig", "об/мин");
        row("z1", "Дополнительный редуктор, число зубьев");
        row("z2", "Дополнительный редуктор, число зубьев");
        row("z1_z2", "Дополнительный редуктор, рассчитывается");
        for (const char* speed : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}) row(speed, "рассчитывается");
    }

    void descriptions()
    {
        QFETCH(QString, description);
        velirad::RecordingReporter reporter;
        TForm1 form(reporter);
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(form.findChild<QWidget*>(QTest::currentDataTag()));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }

    // The About window's text is shown text named by the whole text, which
    // a screen reader says as the window opens (text that labels nothing),
    // and not the window's description too; the box stays disabled.
    void aboutWindowTellsItsTextOnce()
    {
        TForm2 about;
        auto* memo = about.findChild<QPlainTextEdit*>("Memo1");
        QVERIFY(!memo->isEnabled());
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(memo);
        QCOMPARE(text->role(), QAccessible::StaticText);
        QVERIFY(text->relations().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Description), QString());
    }

    // The About text box cannot take the focus, so a screen reader finds its
    // text only through its name.
    void aboutTextIsNamedByItsText()
    {
        TForm2 about;
        auto* memo = about.findChild<QPlainTextEdit*>("Memo1");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(memo);
        QVERIFY(memo->toPlainText().endsWith(VELIRAD_SITE_URL));
        QCOMPARE(accessible->text(QAccessible::Name), memo->toPlainText());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
