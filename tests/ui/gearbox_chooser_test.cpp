// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_pick.h"
#include "try_compare.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QStyleOptionComboBox>
#include <QTest>

#include <memory>

// Works the gearbox chooser of a shown main window with keys, clicks, pastes and input method
// events, and checks what it selects, shows and loads into the ratio fields. Each test gets a
// fresh window from init(). The picks that should count are repeated on the in-memory form with
// expectGearbox(), in the same order, before compareWithTheExpectedForm() sets texts and reports
// side by side. A step without an expectGearbox() is thereby stated to load nothing. ratioWrites
// counts changes of the five ratio fields after start-up, which shows writes that the final texts
// alone would hide.
class GearboxChooserTest : public QObject {
    Q_OBJECT

private:
    Field* field(const char* name) const { return window->control(QString::fromLatin1(name)); }
    QStringList ratios() const { return window->ratios(); }
    void pick(int item)
    {
        // A failed check returns from pick() and not from the calling test, which goes on with the
        // failure recorded.
        QCOMPARE(chooser->view()->visualRect(chooser->model()->index(item, 0)).height(), 13);
        QVERIFY(pickFromList(*chooser, item));
    }
    // With everything selected the next letter replaces the text; otherwise the caret stands at
    // the end and the letter is added.
    void focusChooser(bool selectAll)
    {
        chooser->setFocus(Qt::OtherFocusReason);
        if (selectAll) chooser->box()->selectAll();
        else chooser->box()->end(false);
    }
    static void type(const QString& text) { WindowFixture::type(text); }
    // A click through the window, as the pointer's comes, at a point of the chooser.
    void clickChooser(Qt::MouseButton button, QPoint at) const
    {
        // The click is given to the top-level window, so Qt itself finds the child under the
        // point, be it the box or the arrow. The point is therefore mapped from the chooser to the
        // form.
        QTest::mouseClick(window->form->windowHandle(), button, {}, chooser->mapTo(window->form.get(), at));
    }
    QRect arrowRect() const
    {
        // initFrom() fills in only what is common to all widgets, so editable is set by hand; the
        // style lays out the arrow according to it.
        QStyleOptionComboBox option;
        option.initFrom(chooser);
        option.editable = true;
        return chooser->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, chooser);
    }
    // The context menu a right click at a point of the chooser opens, its items' names.
    QStringList contextMenuAt(QPoint at) const
    {
        // The wait below stores the popup it finds in menu. If none comes in time the list stays
        // empty and cannot match the expected names.
        clickChooser(Qt::RightButton, at);
        QMenu* menu = nullptr;
        if (!QTest::qWaitFor([&menu] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
            return {};
        QStringList items;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) items << action->objectName() + (action->isEnabled() ? "" : " (off)");
        // Closed before returning, so that the next click reaches the window and the next call
        // finds its own menu.
        menu->close();
        return items;
    }

    std::unique_ptr<WindowFixture> window;
    // Belongs to the window and is valid only between init() and cleanup().
    GearboxChooser* chooser = nullptr;
    int ratioWrites = 0;

    // The fields show what the in-memory form does after the same picks.
    void expectGearbox(int item) const { window->expected.selectGearbox(item); }
    void compareWithTheExpectedForm() const
    {
        QCOMPARE(window->fieldTexts(), window->expectedTexts());
        QCOMPARE(window->reporter.reports, window->expected.reports());
    }

private slots:
    void init()
    {
        window = std::make_unique<WindowFixture>();
        chooser = window->chooser();
        QVERIFY(window->show());
        // The count starts after the window is shown, so start-up texts are not counted.
        ratioWrites = 0;
        for (const char* name : {"kpp1", "kpp2", "kpp3", "kpp4", "kppr"})
            connect(field(name), &Field::textChanged, this, [this] { ++ratioWrites; });
    }
    void cleanup() { window.reset(); }

    void pickingTheStartupGearboxChangesNothing()
    {
        pick(0);
        expectGearbox(0);
        QCOMPARE(chooser->currentIndex(), 0);
        QCOMPARE(chooser->text(), QString("ГАЗ-53"));
        // The item is already the selected one, so its ratios are in the fields and none of them
        // may change.
        QCOMPARE(ratioWrites, 0);
        compareWithTheExpectedForm();
    }

    void pickingAnotherGearboxLoadsItAndComputes()
    {
        pick(0);
        pick(1);
        expectGearbox(0);
        expectGearbox(1);
        QCOMPARE(chooser->text(), QString("ГАЗ-69 ГАЗ-21"));
        compareWithTheExpectedForm();
        QCOMPARE(field("Edit3")->text(), field("Edit4")->text());
    }

    void onlyChangedRatiosAreWritten()
    {
        const QStringList before = ratios();
        pick(0);
        pick(2);
        expectGearbox(0);
        expectGearbox(2);
        compareWithTheExpectedForm();
        int changed = 0;
        // Each ratio that differs from its start-up text adds 1. If two of the five differ,
        // exactly two changes must have been signalled.
        for (qsizetype i = 0; i < before.size(); ++i) changed += before[i] != ratios()[i];
        QCOMPARE(ratioWrites, changed);
        // Without this, an item that changed no ratio would pass as 0 equal to 0.
        QVERIFY(changed > 0);
    }

    void editingARatioLeavesTheChooserAlone()
    {
        pick(1);
        // Focus by Tab selects the field's text, so the "4" replaces it. The chooser keeps its
        // item although the ratio no longer is the item's own.
        field("kpp1")->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field("kpp1"), "4");
        QCOMPARE(chooser->currentIndex(), 1);
        QCOMPARE(chooser->text(), QString("ГАЗ-69 ГАЗ-21"));
    }

    void firstLetterOverASelectedBoxLoadsTheItem()
    {
        focusChooser(true);
        type("В");
        QCOMPARE(chooser->currentIndex(), 3);
        QCOMPARE(chooser->text(), QString("ВАЗ 2101"));
        // One letter was typed and the other seven were filled in. They stay selected, so the next
        // letter typed replaces them.
        QCOMPARE(chooser->box()->selectedText(), QString("АЗ 2101"));
        expectGearbox(3);
        compareWithTheExpectedForm();
    }

    void sharedBeginningLoadsTheFirstItemThenTheLastDigitTheOther()
    {
        focusChooser(true);
        QTest::keyClick(chooser, Qt::Key_Backspace);
        QCOMPARE(chooser->text(), QString());
        // Another gearbox is loaded first, so that loading ГАЗ-53 later visibly changes the fields
        // instead of repeating the start-up values.
        pick(3);
        expectGearbox(3);
        focusChooser(true);
        QTest::keyClick(chooser, Qt::Key_Backspace);
        QCOMPARE(chooser->currentIndex(), -1);
        // Emptying the box drops the selected item but leaves its ratios, so the expected form is
        // told nothing new.
        compareWithTheExpectedForm();

        // Both ГАЗ-53 and ГАЗ-52 begin this way, and the earlier item wins. Its "3" is filled in
        // and selected, so the "2" typed next replaces it and completes the other name.
        type("ГАЗ-5");
        QCOMPARE(chooser->currentIndex(), 0);
        QCOMPARE(chooser->text(), QString("ГАЗ-53"));
        QCOMPARE(chooser->box()->selectedText(), QString("3"));
        expectGearbox(0);
        compareWithTheExpectedForm();
        type("2");
        QCOMPARE(chooser->currentIndex(), 2);
        QCOMPARE(chooser->text(), QString("ГАЗ-52"));
        expectGearbox(2);
        compareWithTheExpectedForm();
    }

    void letterAfterTheWholeTextIsSimplyTyped()
    {
        focusChooser(false);
        // No item begins with ГАЗ-53А, so nothing is completed, no item is selected and the ratios
        // stay.
        type("А");
        QCOMPARE(chooser->text(), QString("ГАЗ-53А"));
        QCOMPARE(chooser->currentIndex(), -1);
        QCOMPARE(ratioWrites, 0);
    }

    void lowerCaseCyrillicCompletes()
    {
        focusChooser(true);
        type("газ-6");
        QCOMPARE(chooser->currentIndex(), 1);
        // Matching ignores case, and the typed part stays as typed: "газ-6" is followed by the
        // item's own "9 ГАЗ-21". After three more characters only "АЗ-21" comes from the item.
        QCOMPARE(chooser->text(), QString("газ-69 ГАЗ-21"));
        expectGearbox(1);
        compareWithTheExpectedForm();
        type("9 г");
        QCOMPARE(chooser->text(), QString("газ-69 гАЗ-21"));
        QCOMPARE(chooser->currentIndex(), 1);
    }

    void arrowKeysOnTheClosedBoxPick()
    {
        pick(1);
        expectGearbox(1);
        focusChooser(false);
        QTest::keyClick(chooser, Qt::Key_Down);
        QCOMPARE(chooser->currentIndex(), 2);
        QCOMPARE(chooser->text(), QString("ГАЗ-52"));
        expectGearbox(2);
        compareWithTheExpectedForm();
        QTest::keyClick(chooser, Qt::Key_Up);
        QTest::keyClick(chooser, Qt::Key_Up);
        QCOMPARE(chooser->currentIndex(), 0);
        // Each key press loads the item it reaches, so the one passed on the way to item 0 is
        // repeated on the expected form too.
        expectGearbox(1);
        expectGearbox(0);
        compareWithTheExpectedForm();
    }

    void backspaceLeavesNoItemSelected()
    {
        pick(2);
        expectGearbox(2);
        focusChooser(false);
        QTest::keyClick(chooser, Qt::Key_Backspace);
        // ГАЗ-5 begins an item's name, but deleting must not complete it, or Backspace would put
        // back what it removed.
        QCOMPARE(chooser->text(), QString("ГАЗ-5"));
        QCOMPARE(chooser->currentIndex(), -1);
        compareWithTheExpectedForm();

        // Deleting a selection: the part in front of it stays, caret at its end.
        chooser->box()->setSelection(1, 3);
        // The three characters from position 1 of ГАЗ-5 are selected, so Г and 5 remain.
        QTest::keyClick(chooser, Qt::Key_Backspace);
        QCOMPARE(chooser->text(), QString("Г5"));
        QCOMPARE(chooser->box()->cursorPosition(), 1);
    }

    // The box is a field inside the chooser: the fields' paste rule, undo,
    // context menu (over the button too), mouse and input methods, none of
    // which completes or picks; only the button opens the list.
    void theBoxEditsAsTheFieldsDo()
    {
        focusChooser(true);
        // The first line is exactly an item's name, which shows that even a full match does not
        // pick when it is pasted.
        QApplication::clipboard()->setText(QString("ГАЗ-52\r\nВАЗ 2101"));
        WindowFixture::key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(chooser->text(), QString("ГАЗ-52"));
        QCOMPARE(chooser->currentIndex(), -1);
        WindowFixture::key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(chooser->text(), QString("ГАЗ-53"));
        QCOMPARE(chooser->box()->selectedText(), QString("ГАЗ-53"));

        // The states follow from the undone paste: nothing is left to undo, redo is possible, and
        // the whole text is selected, so there is nothing more to select.
        const QStringList menu = {"edit-undo (off)", "edit-redo", "edit-cut", "edit-copy", "edit-paste", "edit-delete",
                                  "select-all (off)"};
        QCOMPARE(contextMenuAt(chooser->box()->geometry().center()), menu);
        QCOMPARE(contextMenuAt(arrowRect().center()), menu);

        // A click in the box puts the caret there and leaves the list shut.
        const Field* box = chooser->box();
        clickChooser(Qt::LeftButton, box->geometry().topLeft() + QPoint(1, box->height() / 2));
        QCOMPARE(box->cursorPosition(), 0);
        QVERIFY(!box->hasSelectedText());
        QVERIFY(!chooser->view()->isVisible());
        clickChooser(Qt::LeftButton, arrowRect().center());
        TRY_VERIFY(chooser->view()->isVisible());
        WindowFixture::key(Qt::Key_Escape);
        QVERIFY(window->listClosed());

        // An input method's commit is typed into the box, and completes nothing.
        chooser->box()->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(QString("В"));
        // Sent to the focus object, where an input method's events go. The same letter typed as a
        // key would complete to ВАЗ 2101.
        QApplication::sendEvent(QGuiApplication::focusObject(), &commit);
        QCOMPARE(chooser->text(), QString("В"));
        QCOMPARE(chooser->currentIndex(), -1);
        QCOMPARE(ratioWrites, 0);
    }

    void faultInAPresetWriteIsReportedAndTheOtherWritesGoOn()
    {
        field("z2")->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field("z2"), "0");
        window->expected.edit("z2", "0");
        // The reports of the edit are dropped on both sides, so what is compared below comes from
        // the pick alone.
        window->reporter.reports.clear();
        window->expected.clearReports();
        pick(3);
        expectGearbox(3);
        compareWithTheExpectedForm();
        // More than one report shows that the writes went on after the first fault, each pass
        // reporting its own.
        QVERIFY(window->reporter.reports.size() > 1);
    }
};

QTEST_MAIN(GearboxChooserTest)
#include "gearbox_chooser_test.moc"
