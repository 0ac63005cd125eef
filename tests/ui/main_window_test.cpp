// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"
#include "calc/handlers/gearbox_presets.h"
#include "tests/ui/try_compare.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

// Drives the main window with simulated key presses and mouse clicks and checks what it shows
// against an in-memory form that is told of the same edits. A behaviour test sends events to the
// window, repeats the change on `window->expected` through `expectEdit` or `clickButton1`, then
// compares texts and fault reports with `compareWithTheExpectedForm`. Both sides keep state
// between steps, so an edit missed on one side shows up in later comparisons of the same test. The
// other tests check captions, geometry, Tab order and the core's tables directly. `init` and
// `cleanup` give each test function, and each row of `controls`, a window of its own.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // The type defaults to `Field`, so a button or a plain widget has to be asked for with its own
    // type, as in `control<QPushButton>("Button1")`.
    template <typename Widget = Field>
    Widget* control(const char* name) const { return window->control<Widget>(QString::fromLatin1(name)); }
    QString text(const char* name) const { return window->text(QString::fromLatin1(name)); }

    // The window shows what the in-memory form does after the same edits,
    // and reports the same faults.
    void compareWithTheExpectedForm() const
    {
        // A failed QCOMPARE returns from this helper only: the test is marked as failed, but by
        // default its caller goes on with the next step.
        QCOMPARE(window->fieldTexts(), window->expectedTexts());
        // The lists hold everything reported since the window was built or the lists were last
        // cleared, and they must agree in number, order and wording.
        QCOMPARE(window->reporter.reports, window->expected.reports());
    }
    // Takes the whole text the field holds right after the edit, not the characters typed. One
    // call stands for one edit, so several keystrokes need several calls.
    void expectEdit(const char* name, const QString& text) const
    {
        window->expected.edit(name, text.toStdString());
    }

    std::unique_ptr<WindowFixture> window;

private slots:
    void init()
    {
        // Qt Test calls this before each test function and each data row, so edits and reports
        // from one do not reach the next.
        window = std::make_unique<WindowFixture>();
        QVERIFY(window->show());
    }
    void cleanup() { window.reset(); }

    void windowAndMenu()
    {
        QCOMPARE(window->form->windowTitle(), QString("Велирад 1.1"));
        QCOMPARE(window->form->pos(), QPoint(882, 165));
        QCOMPARE(window->form->font().family(), QString("MS Sans Serif"));
        QCOMPARE(window->form->font().pointSize(), 8);
        const QList<QAction*> menu = window->form->menuBar()->actions();
        QCOMPARE(menu.size(), 1);
        QCOMPARE(menu[0]->objectName(), QString("N1"));
        QCOMPARE(menu[0]->text(), QString("О программе"));
        // The entry has no submenu, so it acts as a command right on the menu bar.
        QVERIFY(!menu[0]->menu());
    }

    // Each row is tagged with the object name of a control, and `controls` finds the widget by
    // that tag. Positions are relative to the central widget.
    void controls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, const char* kind, int x, int y, int w, int h, const char* text) {
            QTest::newRow(name) << QString(kind) << QRect(x, y, w, h) << QString::fromUtf8(text);
        };
        // A field shows the core's start-up text.
        const auto fieldRow = [](const char* name, int x, int y, int w, int h) {
            // The expected text is looked up in the core's table by field name, so a changed
            // start-up text needs no change here.
            QTest::newRow(name) << QStringLiteral("field") << QRect(x, y, w, h)
                                << fromUtf8(velirad::fieldStartupTexts[velirad::fieldIndex(name)].text);
        };
        // Width and height of a caption row are not compared. For `Label1` only the corner 30, 33
        // counts, and the size has to be the label's own size hint.
        row("Label1", "caption", 30, 33, 100, 13, "Обороты двигателя");
        row("Label2", "caption", 46, 100, 93, 13, "Перед. число КПП");
        row("Label3", "caption", 22, 116, 3, 13, "I");
        row("Label4", "caption", 22, 148, 6, 13, "II");
        row("Label5", "caption", 22, 180, 9, 13, "III");
        row("Label6", "caption", 22, 212, 10, 13, "IV");
        row("Label7", "caption", 22, 244, 8, 13, "R");
        row("Label8", "caption", 30, 265, 137, 13, "Дополнительный редуктор");
        row("Label9", "caption", 30, 281, 13, 13, "Z1");
        row("Label10", "caption", 80, 280, 13, 13, "Z2");
        row("Label11", "caption", 128, 280, 31, 13, "Z1/Z2");
        row("Label12", "caption", 136, 33, 99, 13, "Диаметр колеса, м");
        row("Label13", "caption", 245, 33, 101, 13, "Перед. число моста");
        row("Label14", "caption", 192, 100, 75, 13, "Скорость км/ч");
        row("Label15", "caption", 51, 81, 59, 13, "Выбор КПП");
        fieldRow("dvig", 38, 49, 59, 21);
        fieldRow("kpp1", 38, 116, 121, 21);
        fieldRow("kpp2", 38, 148, 121, 21);
        fieldRow("kpp3", 38, 180, 121, 21);
        fieldRow("kpp4", 38, 212, 121, 21);
        fieldRow("kppr", 38, 244, 121, 21);
        fieldRow("z1", 30, 297, 43, 21);
        fieldRow("z2", 80, 296, 43, 21);
        fieldRow("z1_z2", 128, 296, 43, 21);
        fieldRow("koleso", 136, 49, 75, 21);
        fieldRow("most", 245, 49, 75, 21);
        fieldRow("Edit1", 178, 115, 121, 21);
        fieldRow("Edit2", 178, 147, 121, 21);
        fieldRow("Edit3", 178, 179, 121, 21);
        fieldRow("Edit4", 178, 211, 121, 21);
        fieldRow("Edit5", 178, 243, 121, 21);
        row("Button1", "button", 192, 289, 121, 25, "Рассчет");
        row("ComboBox1", "chooser", 168, 80, 145, 21, "ГАЗ-53");
    }

    void controls()
    {
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget* widget = control<QWidget>(QTest::currentDataTag());
        // `geometry()` is relative to the parent, so the coordinates in the rows mean something
        // only if the parent is the central widget.
        QCOMPARE(widget->parentWidget(), window->form->centralWidget());
        if (kind == "caption") {
            auto* label = qobject_cast<QLabel*>(widget);
            QVERIFY(label);
            QCOMPARE(label->text(), text);
            // Captions take the size of their text in whatever font stands in.
            QCOMPARE(label->geometry(), QRect(geometry.topLeft(), label->sizeHint()));
            return;
        }
        QCOMPARE(widget->geometry(), geometry);
        if (kind == "field") {
            auto* edit = qobject_cast<Field*>(widget);
            QVERIFY(edit);
            QCOMPARE(edit->text(), text);
            QVERIFY(!edit->isReadOnly());
        } else if (kind == "button") {
            QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), text);
        } else {
            auto* chooser = qobject_cast<GearboxChooser*>(widget);
            QVERIFY(chooser && !chooser->box()->isReadOnly());
            QCOMPARE(chooser->text(), text);
            // The chooser shows a name at start-up although no item is selected: index -1 means
            // the text stands in the box without having been picked from the list.
            QCOMPARE(chooser->currentIndex(), -1);
        }
    }

    // The layout and the core name the same fields with the same start-up
    // texts, and the chooser lists the core's gearboxes in its order.
    void layoutMatchesTheCoreTables()
    {
        // Maps keyed by name make the comparison independent of the order of the child widgets and
        // of the table, while a missing, extra or differing field still fails it.
        QMap<QString, QString> laidOut;
        // The search covers the whole widget tree, so the chooser's box is left out explicitly: it
        // is not one of the core's fields.
        for (const Field* field : window->form->findChildren<Field*>())
            if (field != window->chooser()->box()) laidOut[field->objectName()] = field->text();
        QMap<QString, QString> core;
        for (const auto& field : velirad::fieldStartupTexts)
            core[fromUtf8(field.name)] = fromUtf8(field.text);
        QCOMPARE(laidOut, core);

        // These are lists, not maps, because here the order is part of what is checked.
        QStringList items;
        for (int i = 0; i < window->chooser()->count(); ++i) items << window->chooser()->itemText(i);
        QStringList presets;
        for (const auto& preset : velirad::gearboxPresets)
            presets << fromUtf8(preset.name);
        QCOMPARE(items, presets);
    }

    // Building and showing the window must leave the start-up texts as they are and report no
    // fault.
    void noPassRunsAtStartup()
    {
        compareWithTheExpectedForm();
        QVERIFY(window->reporter.reports.empty());
    }

    void typingOneCharacterComputesEverything()
    {
        const QStringList before = window->fieldTexts();
        window->typeAtEnd("dvig", "0");
        expectEdit("dvig", text("dvig"));
        // The edit above was copied from the window itself, so this line pins down what the
        // keystroke produced: "2000" with "0" appended.
        QCOMPARE(text("dvig"), QString("20000"));
        compareWithTheExpectedForm();
        QVERIFY(window->fieldTexts() != before);
    }

    void button1ClickGivesTheStartupExample()
    {
        const QStringList before = window->fieldTexts();
        QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
        window->expected.clickButton1();
        compareWithTheExpectedForm();
        // A click types nothing, so a difference here can only come from the computation. Without
        // this check the test would pass if neither form reacted.
        QVERIFY(window->fieldTexts() != before);
    }

    // Walks the focus once round the window: 17 presses of Tab visit the listed controls and one
    // more returns to `dvig`. A field entered this way must have its whole text selected.
    void tabOrderAndSelectionOnEntry()
    {
        QCOMPARE(QApplication::focusWidget(), control("dvig"));
        const QStringList order = {"kpp1", "kpp2", "kpp3", "kpp4", "kppr", "z1", "z2", "z1_z2", "koleso",
                                   "most", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Button1", "ComboBox1"};
        for (const QString& expected : order) {
            // The key goes to whatever has the focus now, since the previous press moved it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            // The chooser's box has the focus on the chooser's behalf.
            const QString name = focused->objectName().isEmpty() && focused->parentWidget()
                ? focused->parentWidget()->objectName() : focused->objectName();
            QCOMPARE(name, expected);
            if (auto* edit = qobject_cast<Field*>(focused); edit && name != "ComboBox1")
                QCOMPARE(edit->selectedText(), edit->text());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control("dvig"));
    }

    void typedSpeedIsReplacedByTheComputedOne()
    {
        QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
        window->expected.clickButton1();
        // Read before typing, because the pass started by the keystroke overwrites the field.
        const QString computed = text("Edit3");
        window->typeAtEnd("Edit3", "7");
        // The edited text existed only for a moment and can no longer be read from the window, so
        // it is put together from the earlier value and the typed character.
        expectEdit("Edit3", computed + "7");
        QCOMPARE(text("Edit3"), computed);
        compareWithTheExpectedForm();
        Field* ratio = control("z1_z2");
        ratio->setFocus(Qt::TabFocusReason);
        // Focus gained by Tab selects the whole text, so one Delete empties the field. The ratio
        // is computed too, so it is filled in again at once.
        QTest::keyClick(ratio, Qt::Key_Delete);
        expectEdit("z1_z2", "");
        QVERIFY(!text("z1_z2").isEmpty());
        compareWithTheExpectedForm();
    }

    void deletingAFieldReadsItAsOne()
    {
        Field* axle = control("most");
        axle->setFocus(Qt::TabFocusReason);
        QCOMPARE(axle->selectedText(), axle->text());
        QTest::keyClick(axle, Qt::Key_Delete);
        expectEdit("most", "");
        // Unlike `z1_z2` in the test above, this field is not refilled and stays empty after the
        // edit.
        QCOMPARE(text("most"), QString());
        compareWithTheExpectedForm();
    }

    void faultIsReportedByEveryActivePass()
    {
        Field* gear3 = control("kpp3");
        gear3->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(gear3, "0"); // replaces the selected text
        expectEdit("kpp3", "0");
        compareWithTheExpectedForm();
        QVERIFY(!window->reporter.reports.empty());
        // Both lists are emptied together. Clearing one alone would make the next comparison fail.
        window->reporter.reports.clear();
        window->expected.clearReports();

        window->typeAtEnd("dvig", "0");
        expectEdit("dvig", text("dvig"));
        compareWithTheExpectedForm();
        // `kpp3` still holds "0", so this single edit of another field brings more than one
        // report.
        QVERIFY(window->reporter.reports.size() > 1);
    }

    void resizingMovesNoControl()
    {
        const QRect button = control<QWidget>("Button1")->geometry();
        const QRect speed = control<QWidget>("Edit5")->geometry();
        window->form->resize(700, 600);
        TRY_COMPARE(window->form->size(), QSize(700, 600));
        QCOMPARE(control<QWidget>("Button1")->geometry(), button);
        QCOMPARE(control<QWidget>("Edit5")->geometry(), speed);
        // At 200 by 150 the button, laid out at 192, 289, lies outside the window and still must
        // not be moved.
        window->form->resize(200, 150);
        QCOMPARE(control<QWidget>("Button1")->geometry(), button);
    }

    void pastingAMillionCharactersKeepsTheOtherFields()
    {
        // Computes first, so that the other fields hold results when the huge number arrives.
        QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
        window->expected.clickButton1();
        const QString huge(1'000'000, u'7');
        QApplication::clipboard()->setText(huge);
        Field* wheel = control("koleso");
        // The Tab reason selects the old text, so the paste replaces it. That is why the field's
        // length must equal the pasted length exactly.
        wheel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(wheel, Qt::Key_V, Qt::ControlModifier);
        expectEdit("koleso", huge);
        QCOMPARE(wheel->text().size(), huge.size());
        compareWithTheExpectedForm();
        QVERIFY(window->reporter.reports.empty());

        // The window still takes keystrokes, each an edit.
        const QString typed = QStringLiteral("0.94");
        QTest::keyClick(wheel, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(wheel, typed);
        // Four keystrokes are four edits: "0", "0.", "0.9" and "0.94". The first replaces the
        // selected million characters.
        for (qsizetype length = 1; length <= typed.size(); ++length) expectEdit("koleso", typed.left(length));
        compareWithTheExpectedForm();
    }
};

// Supplies `main()` with a QApplication. The `.moc` include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
