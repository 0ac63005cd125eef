// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_pick.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <memory>

// Picks, types and deletes in the gearbox chooser of a shown window and checks its text, its index
// and the ratio and speed fields. init() gives every test a new window. Tests that compare the
// fields mirror each expected load with expectGearbox(), in the order of the real ones, and
// compareWithTheExpectedForm() then holds the window against that in-memory form. An action that
// should load nothing is not mirrored, so an unwanted load shows up as a difference.
class GearboxChooserTest : public QObject {
    Q_OBJECT

private:
    Field* field(const char* name) const { return window->control(QString::fromLatin1(name)); }
    QStringList ratios() const { return window->ratios(); }
    void pick(int item)
    {
        // A failed check here leaves pick() only; the calling test goes on, so later failures may
        // stem from this one.
        QCOMPARE(chooser->view()->visualRect(chooser->model()->index(item, 0)).height(), 13);
        QVERIFY(pickFromList(*chooser, item));
    }
    void focusChooser(bool selectAll)
    {
        chooser->setFocus(Qt::OtherFocusReason);
        // With everything selected the next typed letter replaces the text; with the caret at the
        // end it is added.
        if (selectAll) chooser->lineEdit()->selectAll();
        else chooser->lineEdit()->end(false);
    }
    static void type(const QString& text) { WindowFixture::type(text); }

    std::unique_ptr<WindowFixture> window;
    // Belongs to the window, so it is valid only from init() to cleanup().
    QComboBox* chooser = nullptr;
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
        ratioWrites = 0;
        // Connected after show(), so only later changes count, typed or written by the program.
        // The connections end with the fields, so windows of earlier tests add nothing.
        for (const char* name : {"kpp1", "kpp2", "kpp3", "kpp4", "kppr"})
            connect(field(name), &Field::textChanged, this, [this] { ++ratioWrites; });
    }
    void cleanup() { window.reset(); }

    void pickingTheStartupGearboxChangesNothing()
    {
        pick(0);
        expectGearbox(0);
        // The pick sets the index although the start-up text already named this item; the ratios
        // were its own too, hence no write.
        QCOMPARE(chooser->currentIndex(), 0);
        QCOMPARE(chooser->currentText(), QString("ГАЗ-53"));
        QCOMPARE(ratioWrites, 0);
        compareWithTheExpectedForm();
    }

    void pickingAnotherGearboxLoadsItAndComputes()
    {
        pick(0);
        pick(1);
        expectGearbox(0);
        expectGearbox(1);
        QCOMPARE(chooser->currentText(), QString("ГАЗ-69 ГАЗ-21"));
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
        // If three of the five ratios differ between start-up and item 2, ratioWrites must be 3:
        // one write for each changed ratio and none for the rest.
        for (qsizetype i = 0; i < before.size(); ++i) changed += before[i] != ratios()[i];
        QCOMPARE(ratioWrites, changed);
        QVERIFY(changed > 0);
    }

    void editingARatioLeavesTheChooserAlone()
    {
        pick(1);
        field("kpp1")->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field("kpp1"), "4");
        QCOMPARE(chooser->currentIndex(), 1);
        QCOMPARE(chooser->currentText(), QString("ГАЗ-69 ГАЗ-21"));
    }

    void firstLetterOverASelectedBoxLoadsTheItem()
    {
        focusChooser(true);
        type("В");
        QCOMPARE(chooser->currentIndex(), 3);
        QCOMPARE(chooser->currentText(), QString("ВАЗ 2101"));
        QCOMPARE(chooser->lineEdit()->selectedText(), QString("АЗ 2101"));
        expectGearbox(3);
        compareWithTheExpectedForm();
    }

    void sharedBeginningLoadsTheFirstItemThenTheLastDigitTheOther()
    {
        focusChooser(true);
        QTest::keyClick(chooser, Qt::Key_Backspace);
        QCOMPARE(chooser->currentText(), QString());
        // Moves away from the start-up ratios, which are those of item 0; otherwise loading item 0
        // below would change nothing visible.
        pick(3);
        expectGearbox(3);
        focusChooser(true);
        QTest::keyClick(chooser, Qt::Key_Backspace);
        QCOMPARE(chooser->currentIndex(), -1);
        compareWithTheExpectedForm();

        type("ГАЗ-5");
        QCOMPARE(chooser->currentIndex(), 0);
        QCOMPARE(chooser->currentText(), QString("ГАЗ-53"));
        QCOMPARE(chooser->lineEdit()->selectedText(), QString("3"));
        expectGearbox(0);
        compareWithTheExpectedForm();
        // The 2 replaces the selected 3, so the text matches item 2 instead of item 0.
        type("2");
        QCOMPARE(chooser->currentIndex(), 2);
        QCOMPARE(chooser->currentText(), QString("ГАЗ-52"));
        expectGearbox(2);
        compareWithTheExpectedForm();
    }

    void letterAfterTheWholeTextIsSimplyTyped()
    {
        focusChooser(false);
        type("А");
        QCOMPARE(chooser->currentText(), QString("ГАЗ-53А"));
        QCOMPARE(chooser->currentIndex(), -1);
        QCOMPARE(ratioWrites, 0);
    }

    void lowerCaseCyrillicCompletes()
    {
        focusChooser(true);
        type("газ-6");
        QCOMPARE(chooser->currentIndex(), 1);
        QCOMPARE(chooser->currentText(), QString("газ-69 ГАЗ-21"));
        expectGearbox(1);
        compareWithTheExpectedForm();
        // Typed letters keep their case and the item supplies the rest: "газ-69 г" is followed by
        // "АЗ-21".
        type("9 г");
        QCOMPARE(chooser->currentText(), QString("газ-69 гАЗ-21"));
        QCOMPARE(chooser->currentIndex(), 1);
    }

    void arrowKeysOnTheClosedBoxPick()
    {
        pick(1);
        expectGearbox(1);
        focusChooser(false);
        QTest::keyClick(chooser, Qt::Key_Down);
        QCOMPARE(chooser->currentIndex(), 2);
        QCOMPARE(chooser->currentText(), QString("ГАЗ-52"));
        expectGearbox(2);
        compareWithTheExpectedForm();
        QTest::keyClick(chooser, Qt::Key_Up);
        QTest::keyClick(chooser, Qt::Key_Up);
        QCOMPARE(chooser->currentIndex(), 0);
        // The first Up passes through item 1 and loads it, so both loads are mirrored.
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
        QCOMPARE(chooser->currentText(), QString("ГАЗ-5"));
        QCOMPARE(chooser->currentIndex(), -1);
        // Nothing is mirrored for the Backspace: the fields keep the ratios of item 2 though no
        // item is selected.
        compareWithTheExpectedForm();

        // Deleting a selection: the part in front of it stays, caret at its end.
        chooser->lineEdit()->setSelection(1, 3);
        // In "ГАЗ-5" the selection covers "АЗ-", which leaves "Г5" with the caret at 1.
        QTest::keyClick(chooser, Qt::Key_Backspace);
        QCOMPARE(chooser->currentText(), QString("Г5"));
        QCOMPARE(chooser->lineEdit()->cursorPosition(), 1);
    }

    void faultInAPresetWriteIsReportedAndTheOtherWritesGoOn()
    {
        field("z2")->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field("z2"), "0");
        window->expected.edit("z2", "0");
        // Drops the reports of the z2 edit on both sides, so the count at the end covers the pick
        // alone.
        window->reporter.reports.clear();
        window->expected.clearReports();
        pick(3);
        expectGearbox(3);
        compareWithTheExpectedForm();
        QVERIFY(window->reporter.reports.size() > 1);
    }
};

// Supplies main() with the QApplication that widgets need; the moc output is included below
// because the Q_OBJECT class lives in a source file.
QTEST_MAIN(GearboxChooserTest)
#include "gearbox_chooser_test.moc"
