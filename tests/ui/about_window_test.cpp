// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"
#include "tests/ui/try_compare.h"
#include "ui/build_config.h"

#include <QApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

// Checks the About window on its own and as the main window opens it. The first test builds the
// window alone and reads its properties without showing it; the others go through a full main
// window, whose menu item runs the About window modally. Since the call that opens it does not
// return until it closes, these tests queue a zero-delay timer first, and its callback inspects
// and closes the window from inside the modal loop.
class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layoutAndText()
    {
        TForm2 about;
        QCOMPARE(about.windowTitle(), QString("О программе"));
        QCOMPARE(about.pos(), QPoint(943, 203));
        QCOMPARE(about.font().family(), QString("MS Sans Serif"));
        auto* memo = about.findChild<QPlainTextEdit*>("Memo1");
        QVERIFY(memo);
        QCOMPARE(memo->geometry(), QRect(8, 8, 297, 145));
        QVERIFY(!memo->isEnabled());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        const QStringList lines = memo->toPlainText().split(u'\n');
        // Nine lines are compared with the literals, trailing spaces included, as the split keeps
        // them; the tenth, at index 9, ends in the site address from the build configuration and
        // is checked apart.
        QCOMPARE(lines.size(), 10);
        const QStringList expected = {
            "Программа для расчета скорости движения ",
            "самоходного устройства в зависимости от ",
            "оборотов двигателя, передаточных чисел КПП, ",
            "дополнительного редуктора, диаметра колеса и ",
            "редуктора заднего моста.",
            "!!!!!!!!!!!!Дробные значения необходимо вводить через ",
            "точку, если непроавильно считает вводить через ",
            "запятую!!!!!!!!!!!",
            "КПП можно выбрать из списка.",
        };
        for (int i = 0; i < expected.size(); ++i) QCOMPARE(lines[i], expected[i]);
        QCOMPARE(lines[9], QString("Вопросы и предложения на сайт ") + QStringLiteral(VELIRAD_SITE_URL));
    }

    void menuItemShowsItModallyEachTime()
    {
        WindowFixture window;
        QVERIFY(window.show());
        TForm2& about = *window.about;

        QAction* item = window.form->menuBar()->actions().value(0);
        QVERIFY(item);
        int shown = 0;
        QPoint movedTo;
        for (int time = 0; time < 2; ++time) {
            // Must be queued before the trigger below, which blocks: queued after it, nothing
            // would close the window and the test would hang.
            QTimer::singleShot(0, [&] {
                QCOMPARE(QApplication::activeModalWidget(), &about);
                ++shown;
                // Only the first round moves the window; the second just reads its position, so
                // (950, 210) at the end means that the place survived closing and reopening.
                if (time == 0) about.move(950, 210);
                movedTo = about.pos();
                about.close();
            });
            item->trigger(); // returns once the window is closed
            QVERIFY(!about.isVisible());
        }
        QCOMPARE(shown, 2);
        QCOMPARE(movedTo, QPoint(950, 210));
        // Opening and closing the window leaves an input and a speed field as they were.
        QCOMPARE(window.text("dvig"), QString("2000"));
        QCOMPARE(window.text("Edit1"), QString("1"));
    }

    // Opened from the keyboard (Alt, then Return on "О программе") and
    // closed by Escape or by its close box, the window hands the focus back
    // to the field that had it, and the menu bar is left: the next digit
    // goes into the field.
    void keyboardOpeningGivesTheFocusBack_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("closed by Escape") << true;
        QTest::newRow("closed by its close box") << false;
    }
    void keyboardOpeningGivesTheFocusBack()
    {
        QFETCH(bool, byEscape);
        WindowFixture window;
        QVERIFY(window.show());
        TForm2& about = *window.about;
        QWidget* koleso = window.control(QStringLiteral("koleso"));
        koleso->setFocus(Qt::TabFocusReason);
        TRY_COMPARE(QApplication::focusWidget(), koleso);

        QMenuBar* bar = window.form->menuBar();
        QTest::keyClick(window.form.get(), Qt::Key_Alt);
        TRY_VERIFY(bar->activeAction());
        bool shown = false;
        // The check is kept in a flag and verified after the window closes, because a failing
        // QCOMPARE here would return from the callback before closing it.
        QTimer::singleShot(0, [&] {
            shown = QApplication::activeModalWidget() == &about;
            if (byEscape) QTest::keyClick(&about, Qt::Key_Escape);
            else about.close();
        });
        QTest::keyClick(bar, Qt::Key_Return); // returns once the window is closed
        QVERIFY(shown);
        QVERIFY(!about.isVisible());
        window.form->activateWindow();
        TRY_COMPARE(QApplication::focusWidget(), koleso);
        QVERIFY(!bar->hasFocus());
        QVERIFY(!bar->activeAction());
        // End drops any selection, so the digit is appended, 0.94 becoming 0.945, instead of
        // replacing the text. Both keys go to whichever widget holds the focus, not to a fixed
        // field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        QCOMPARE(window.text("koleso"), QString("0.945"));
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
