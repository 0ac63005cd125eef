// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_pick.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <memory>

class GearboxChooserTest : public QObject {
    Q_OBJECT

private:
    Field* field(const char* name) const { return window->control(QString::fromLatin1(name)); }
    QStringList ratios() const { return window->ratios(); }
    void pick(int item)
    {
        QCOMPARE(chooser->view()->visualRect(chooser->model()->index(item, 0)).height(), 13);
        QVERIFY(pickFromList(*chooser, item));
    }
    void focusChooser(bool selectAll)
    {
        chooser->setFocus(Qt::OtherFocusReason);
        if (selectAll) chooser->lineEdit()->selectAll();
        else chooser->lineEdit()->end(false);
    }
    static void type(const QString& text) { WindowFixture::type(text); }

    std::unique_ptr<WindowFixture> window;
    QComboBox* chooser = nullptr;
    int ratioWrites = 0;

    const QStringList gaz53 = {"6.55", "3.09", "1.71", "1", "7.77"};
    const QStringList gaz69 = {"3.115", "1.772", "1", "1", "3.738"};
    const QStringList gaz52 = {"6.39", "3.09", "1.68", "1", "7.8"};
    const QStringList vaz2101 = {"3.753", "2.303", "1.493", "1", "3.867"};

private slots:
    void init()
    {
        window = std::make_unique<WindowFixture>();
        chooser = window->chooser();
        QVERIFY(window->show());
        ratioWrites = 0;
        for (const char* name : {"kpp1", "kpp2", "kpp3", "kpp4", "kppr"})
            connect(field(name), &Field::textChanged, this, [this] { ++ratioWrites; });
    }
    void cleanup() { window.reset(); }

    void pickingTheStartupGearboxChangesNothing()
    {
        pick(0);
        QCOMPARE(chooser->currentIndex(), 0);
        QCOMPARE(chooser->currentText(), QString("ГАЗ-53"));
        QCOMPARE(ratioWrites, 0);
        QCOMPARE(field("Edit1")->text(), QString("1"));
    }

    void pickingAnotherGearboxLoadsItAndComputes()
    {
        pick(0);
        pick(1);
        QCOMPARE(chooser->currentText(), QString("ГАЗ-69 ГАЗ-21"));
        QCOMPARE(ratios(), gaz69);
        QCOMPARE(field("Edit3")->text(), field("Edit4")->text());
        QCOMPARE(field("Edit3")->text(), QString("16.56"));
    }

    void onlyChangedRatiosAreWritten()
    {
        pick(0);
        pick(2);
        QCOMPARE(ratios(), gaz52);
        QCOMPARE(ratioWrites, 3);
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
        QCOMPARE(ratios(), vaz2101);
    }

    void sharedBeginningLoadsTheFirstItemThenTheLastDigitTheOther()
    {
        focusChooser(true);
        QTest::keyClick(chooser, Qt::Key_Backspace);
        QCOMPARE(chooser->currentText(), QString());
        pick(3);
        focusChooser(true);
        QTest::keyClick(chooser, Qt::Key_Backspace);
        QCOMPARE(chooser->currentIndex(), -1);
        QCOMPARE(ratios(), vaz2101);

        type("ГАЗ-5");
        QCOMPARE(chooser->currentIndex(), 0);
        QCOMPARE(chooser->currentText(), QString("ГАЗ-53"));
        QCOMPARE(chooser->lineEdit()->selectedText(), QString("3"));
        QCOMPARE(ratios(), gaz53);
        type("2");
        QCOMPARE(chooser->currentIndex(), 2);
        QCOMPARE(chooser->currentText(), QString("ГАЗ-52"));
        QCOMPARE(ratios(), gaz52);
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
        QCOMPARE(ratios(), gaz69);
        type("9 г");
        QCOMPARE(chooser->currentText(), QString("газ-69 гАЗ-21"));
        QCOMPARE(chooser->currentIndex(), 1);
    }

    void arrowKeysOnTheClosedBoxPick()
    {
        pick(1);
        focusChooser(false);
        QTest::keyClick(chooser, Qt::Key_Down);
        QCOMPARE(chooser->currentIndex(), 2);
        QCOMPARE(chooser->currentText(), QString("ГАЗ-52"));
        QCOMPARE(ratios(), gaz52);
        QTest::keyClick(chooser, Qt::Key_Up);
        QTest::keyClick(chooser, Qt::Key_Up);
        QCOMPARE(chooser->currentIndex(), 0);
        QCOMPARE(ratios(), gaz53);
    }

    void backspaceLeavesNoItemSelected()
    {
        pick(2);
        focusChooser(false);
        QTest::keyClick(chooser, Qt::Key_Backspace);
        QCOMPARE(chooser->currentText(), QString("ГАЗ-5"));
        QCOMPARE(chooser->currentIndex(), -1);
        QCOMPARE(ratios(), gaz52);

        // Deleting a selection: the part in front of it stays, caret at its end.
        chooser->lineEdit()->setSelection(1, 3);
        QTest::keyClick(chooser, Qt::Key_Backspace);
        QCOMPARE(chooser->currentText(), QString("Г5"));
        QCOMPARE(chooser->lineEdit()->cursorPosition(), 1);
    }

    void faultInAPresetWriteIsReportedAndTheOtherWritesGoOn()
    {
        field("z2")->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field("z2"), "0");
        window->reporter.reports.clear();
        pick(3);
        QCOMPARE(ratios(), vaz2101);
        QCOMPARE(window->reporter.reports, std::vector<std::string>(4, "Floating point division by zero."));
    }
};

QTEST_MAIN(GearboxChooserTest)
#include "gearbox_chooser_test.moc"
