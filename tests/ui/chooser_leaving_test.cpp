// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_pick.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QPushButton>
#include <QStyleHints>

// Leaving the gearbox chooser or its open list, in every way a user does,
// keeps its box text and its selection and raises no selection event,
// whatever state typing left it in: the ratios the user typed stay as they
// are. Only an arrow, a click on another item or typing picks in the list.
class ChooserLeavingTest : public QObject {
    Q_OBJECT

private:
    // The states differ in how the box text and the selected index agree. NameInOtherCase shows
    // "газ-53" with item 0 selected; NamePastedAfterBackspace shows the full name "ГАЗ-53" with
    // nothing selected (-1). A chooser that looked its text up again on leaving would pick an item
    // in the latter.
    enum class State { Startup, Backspace, NameInOtherCase, NamePastedAfterBackspace };
    enum class Path { Tab, BackTab, ClickKoleso, About, Return, Escape };

    // Puts the chooser in the state; the ratio is typed into kpp1 before
    // the focus goes to the box, so a reload would overwrite it.
    static void prepare(WindowFixture& window, State state)
    {
        GearboxChooser* chooser = window.chooser();
        // Picks come before the ratio is typed, because a pick loads ratios into the fields and
        // would replace 8.6784. A failed QVERIFY returns from this helper alone, so the caller has
        // to ask whether the test has failed.
        if (state == State::NameInOtherCase) QVERIFY(pickFromList(*chooser, 0));
        // Item 2 is ГАЗ-52, so Backspace leaves "ГАЗ-5" and the pasted "3" makes the name of a
        // different item, ГАЗ-53.
        if (state == State::NamePastedAfterBackspace) QVERIFY(pickFromList(*chooser, 2));
        Field* kpp1 = window.control(QStringLiteral("kpp1"));
        kpp1->setFocus(Qt::TabFocusReason);
        WindowFixture::type(QStringLiteral("8.6784"));
        // The exact comparison shows that the typing replaced the old ratio and was not added to
        // it.
        QCOMPARE(kpp1->text(), QStringLiteral("8.6784"));
        // The chooser is the next stop after Button1 in the tab order, so one Tab brings the focus
        // in by keyboard, as it does for a user. A change in the tab order fails the check below.
        window.control<QWidget>(QStringLiteral("Button1"))->setFocus(Qt::TabFocusReason);
        WindowFixture::key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chooser);
        switch (state) {
        case State::Startup:
            break;
        case State::Backspace:
            // End moves the cursor behind the text and drops any selection, so that Backspace
            // removes one character and not the whole name.
            WindowFixture::key(Qt::Key_End);
            WindowFixture::key(Qt::Key_Backspace);
            QCOMPARE(chooser->text(), QStringLiteral("ГАЗ-5"));
            break;
        case State::NameInOtherCase:
            WindowFixture::type(QStringLiteral("газ-53"));
            QCOMPARE(chooser->text(), QStringLiteral("газ-53"));
            // Typing the name in lower case keeps item 0 selected while the box keeps the letters
            // as typed.
            QCOMPARE(chooser->currentIndex(), 0);
            break;
        case State::NamePastedAfterBackspace:
            WindowFixture::key(Qt::Key_End);
            WindowFixture::key(Qt::Key_Backspace);
            QApplication::clipboard()->setText(QStringLiteral("3"));
            WindowFixture::key(Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(chooser->text(), QStringLiteral("ГАЗ-53"));
            // A paste does not complete or select: the text equals an item's name, yet the index
            // stays -1. Without this check the state could silently turn into an ordinary
            // selection.
            QCOMPARE(chooser->currentIndex(), -1);
            break;
        }
    }

    static void leave(WindowFixture& window, Path path)
    {
        switch (path) {
        case Path::Tab: WindowFixture::key(Qt::Key_Tab); break;
        // Qt reports Shift+Tab as the key Backtab with the Shift modifier, so both are sent.
        case Path::BackTab: WindowFixture::key(Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Path::ClickKoleso: QTest::mouseClick(window.control(QStringLiteral("koleso")), Qt::LeftButton); break;
        case Path::About: QVERIFY(window.openAndCloseAbout()); break;
        case Path::Return: WindowFixture::key(Qt::Key_Return); break;
        case Path::Escape: WindowFixture::key(Qt::Key_Escape); break;
        }
    }

private slots:
    void leavingKeepsTheTypedRatios_data()
    {
        // The enums travel through the table as int and are cast back in the test, which spares
        // registering them as metatypes.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("path");
        const std::pair<const char*, State> states[] = {
            {"at start-up", State::Startup},
            {"after Backspace", State::Backspace},
            {"with the selected name typed in lower case", State::NameInOtherCase},
            {"with a name completed by a paste after Backspace", State::NamePastedAfterBackspace},
        };
        const std::pair<const char*, Path> paths[] = {
            {"Tab", Path::Tab},           {"Shift+Tab", Path::BackTab}, {"click into koleso", Path::ClickKoleso},
            {"About window", Path::About}, {"Return", Path::Return},     {"Escape", Path::Escape},
        };
        // Six paths times four states give 24 rows, named path first, such as "Tab after
        // Backspace".
        for (const auto& [pathName, path] : paths)
            for (const auto& [stateName, state] : states)
                QTest::addRow("%s %s", pathName, stateName) << int(state) << int(path);
    }

    void leavingKeepsTheTypedRatios()
    {
        QFETCH(int, state);
        QFETCH(int, path);
        WindowFixture window;
        QVERIFY(window.show());
        prepare(window, State(state));
        // Stops here if the state was not reached; otherwise the checks below would run on a box
        // in some other state.
        if (QTest::currentTestFailed()) return;

        GearboxChooser* chooser = window.chooser();
        // The snapshot is taken and the counters are connected after the preparation, so its picks
        // and typing do not count as changes made by leaving.
        const QStringList texts = window.fieldTexts();
        const QString boxText = chooser->text();
        const int selected = chooser->currentIndex();
        int events = 0;
        connect(chooser, &GearboxChooser::selected, this, [&events] { ++events; });
        int fieldChanges = 0;
        // Fields whose parent is the chooser are left out, as its text is compared separately
        // below.
        for (Field* field : window.form->findChildren<Field*>())
            if (field->parent() != chooser)
                connect(field, &Field::textChanged, this, [&fieldChanges] { ++fieldChanges; });

        leave(window, Path(path));
        if (QTest::currentTestFailed()) return;

        QCOMPARE(events, 0);
        // Counting changes also catches a field that was reloaded and then set back, which
        // comparing the texts before and after would miss.
        QCOMPARE(fieldChanges, 0);
        QCOMPARE(window.fieldTexts(), texts);
        QCOMPARE(window.text(QStringLiteral("kpp1")), QStringLiteral("8.6784"));
        QCOMPARE(chooser->text(), boxText);
        QCOMPARE(chooser->currentIndex(), selected);
    }

private:
    enum class Opener { F4, AltDown, ClickOnArrow };
    enum class Leaver { Return, Enter, Escape, Tab, BackTab, ClickKoleso };

    // Opens the list as the user does; false if it did not show.
    static bool open(GearboxChooser& chooser, Opener opener)
    {
        // Each case acts on the focused chooser or on its arrow, so the focus must already be in
        // the box when this is called.
        switch (opener) {
        case Opener::F4: WindowFixture::key(Qt::Key_F4); break;
        case Opener::AltDown: WindowFixture::key(Qt::Key_Down, Qt::AltModifier); break;
        case Opener::ClickOnArrow:
            // The arrow is taken to lie at the right edge: the click lands 6 pixels in from it at
            // half height, so at x = 194 in a box 200 wide.
            QTest::mouseClick(&chooser, Qt::LeftButton, {}, QPoint(chooser.width() - 6, chooser.height() / 2));
            break;
        }
        // The list is a window of its own that appears some time after the key or click, so this
        // waits for its exposure before asking whether it is visible.
        return QTest::qWaitForWindowExposed(chooser.view()->window()) && chooser.view()->isVisible();
    }
    static void leaveList(WindowFixture& window, Leaver leaver)
    {
        switch (leaver) {
        case Leaver::Return: WindowFixture::key(Qt::Key_Return); break;
        // Enter on the keypad is a different key from Return and carries the keypad modifier, so
        // it gets a row of its own.
        case Leaver::Enter: WindowFixture::key(Qt::Key_Enter, Qt::KeypadModifier); break;
        case Leaver::Escape: WindowFixture::key(Qt::Key_Escape); break;
        case Leaver::Tab: WindowFixture::key(Qt::Key_Tab); break;
        case Leaver::BackTab: WindowFixture::key(Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Leaver::ClickKoleso: {
            // Through the window, as the pointer's click comes: the open list sees it first.
            QWidget* koleso = window.control(QStringLiteral("koleso"));
            // The click names a point in the form's window, so the centre of koleso is first
            // converted to the form's coordinates.
            QTest::mouseClick(window.form->windowHandle(), Qt::LeftButton, {},
                              koleso->mapTo(window.form.get(), koleso->rect().center()));
            break;
        }
        }
    }
    // The ratio typed into kpp1, then the focus in the chooser, with an item
    // picked first or none selected.
    static void typeARatioAndFocusTheChooser(WindowFixture& window, bool itemSelected)
    {
        GearboxChooser* chooser = window.chooser();
        if (itemSelected) {
            QVERIFY(pickFromList(*chooser, 2));
            // The expected state must follow the order of the user's actions: the pick, then the
            // edit. The other way round, the gearbox's ratio would replace 8.6784 in the expected
            // kpp1.
            window.expected.selectGearbox(2);
        }
        Field* kpp1 = window.control(QStringLiteral("kpp1"));
        kpp1->setFocus(Qt::TabFocusReason);
        kpp1->selectAll();
        WindowFixture::type(QStringLiteral("8.6784"));
        window.expected.edit("kpp1", "8.6784");
        window.control<QWidget>(QStringLiteral("Button1"))->setFocus(Qt::TabFocusReason);
        WindowFixture::key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chooser);
    }

private slots:
    void leavingTheOpenListKeepsTheTypedRatio_data()
    {
        QTest::addColumn<int>("opener");
        QTest::addColumn<int>("leaver");
        QTest::addColumn<bool>("itemSelected");
        const std::pair<const char*, Opener> openers[] = {
            {"F4", Opener::F4}, {"Alt+Down", Opener::AltDown}, {"click on the arrow", Opener::ClickOnArrow}};
        const std::pair<const char*, Leaver> leavers[] = {
            {"Return", Leaver::Return}, {"Enter", Leaver::Enter},       {"Escape", Leaver::Escape},
            {"Tab", Leaver::Tab},       {"Shift+Tab", Leaver::BackTab}, {"click into koleso", Leaver::ClickKoleso}};
        // Three openers, six leavers and two selections give 36 rows.
        for (const auto& [openerName, opener] : openers)
            for (const auto& [leaverName, leaver] : leavers)
                for (bool itemSelected : {false, true})
                    QTest::addRow("%s, %s, %s", openerName, leaverName,
                                  itemSelected ? "an item selected" : "no item selected")
                        << int(opener) << int(leaver) << itemSelected;
    }

    void leavingTheOpenListKeepsTheTypedRatio()
    {
        QFETCH(int, opener);
        QFETCH(int, leaver);
        QFETCH(bool, itemSelected);
        WindowFixture window;
        QVERIFY(window.show());
        typeARatioAndFocusTheChooser(window, itemSelected);
        if (QTest::currentTestFailed()) return;
        GearboxChooser* chooser = window.chooser();
        // Text, index and event counter are set up before the list opens, so a change caused by
        // the opening itself fails the test too.
        const QString boxText = chooser->text();
        const int selected = chooser->currentIndex();
        int events = 0;
        connect(chooser, &GearboxChooser::selected, this, [&events] { ++events; });

        QVERIFY(open(*chooser, Opener(opener)));
        leaveList(window, Leaver(leaver));
        QVERIFY(window.listClosed());

        QCOMPARE(events, 0);
        QCOMPARE(window.text(QStringLiteral("kpp1")), QStringLiteral("8.6784"));
        // Compares with the fixture's expected state, not with a snapshot, so a field already
        // wrong before the list opened is found as well.
        QCOMPARE(window.fieldTexts(), window.expectedTexts());
        QCOMPARE(chooser->text(), boxText);
        QCOMPARE(chooser->currentIndex(), selected);
    }

    // What does pick in the open list: an arrow, a click on another item,
    // and typing, which completes as in the closed box.
    void picksInTheOpenList_data()
    {
        QTest::addColumn<bool>("itemSelected");
        QTest::addColumn<QString>("action");
        // The item whose pick is expected, or -1 when no event may come and the index must stay as
        // it was.
        QTest::addColumn<int>("picked");
        QTest::addColumn<QString>("boxText");
        QTest::addRow("Down with no item selected picks the first") << false << "Down" << 0 << "ГАЗ-53";
        QTest::addRow("Down after ГАЗ-52 picks ВАЗ 2101") << true << "Down" << 3 << "ВАЗ 2101";
        QTest::addRow("Up after ГАЗ-52 picks ГАЗ-69 ГАЗ-21") << true << "Up" << 1 << "ГАЗ-69 ГАЗ-21";
        QTest::addRow("a click on another item picks it") << true << "click 1" << 1 << "ГАЗ-69 ГАЗ-21";
        QTest::addRow("a click on the selected item picks nothing") << true << "click 2" << -1 << "ГАЗ-52";
        // Completion keeps the letter as typed, so the box reads "вАЗ 2101" while item 3, ВАЗ
        // 2101, is selected.
        QTest::addRow("a letter over the selected box completes") << false << "type в" << 3 << "вАЗ 2101";
        // The box shows "7" but the index is expected to stay at 2, the item picked before.
        QTest::addRow("a letter that begins no item is typed") << true << "type 7" << -1 << "7";
    }

    void picksInTheOpenList()
    {
        QFETCH(bool, itemSelected);
        QFETCH(QString, action);
        QFETCH(int, picked);
        QFETCH(QString, boxText);
        WindowFixture window;
        QVERIFY(window.show());
        typeARatioAndFocusTheChooser(window, itemSelected);
        if (QTest::currentTestFailed()) return;
        GearboxChooser* chooser = window.chooser();
        const int before = chooser->currentIndex();
        int events = 0;
        connect(chooser, &GearboxChooser::selected, this, [&events] { ++events; });
        QVERIFY(open(*chooser, Opener::F4));

        QAbstractItemView* list = chooser->view();
        if (action == u"Down" || action == u"Up") {
            WindowFixture::key(action == u"Down" ? Qt::Key_Down : Qt::Key_Up);
            QVERIFY(list->isVisible()); // the list stays open, marking the item picked
            QCOMPARE(list->currentIndex().row(), picked);
            // Return closes the list. The single event required below shows that the arrow and
            // Return together pick once, not twice.
            WindowFixture::key(Qt::Key_Return);
        } else if (action.startsWith(u"click")) {
            // The item number is the last character, so "click 1" gives 1; this form reaches items
            // 0 to 9 at most.
            const int item = action.back().digitValue();
            // Waits 5 ms past the double-click interval, so the click stands apart from the
            // opening of the list.
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 5);
            // visualRect gives viewport coordinates, which is why the mouse events go to the
            // viewport and not to the list itself.
            const QPoint centre = list->visualRect(list->model()->index(item, 0)).center();
            QTest::mouseMove(list->viewport(), centre);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        } else {
            // Drops the five characters of "type ", so "type в" types "в".
            WindowFixture::type(action.mid(5));
            QVERIFY(list->isVisible());
            // Escape closes the list without undoing a pick that the typing made, as the index
            // check below requires.
            WindowFixture::key(Qt::Key_Escape);
        }
        QVERIFY(window.listClosed());

        QCOMPARE(events, picked >= 0 ? 1 : 0);
        QCOMPARE(chooser->currentIndex(), picked >= 0 ? picked : before);
        QCOMPARE(chooser->text(), boxText);
        // A pick loads the gearbox's ratios over the typed one, so the expected state does the
        // same before the fields are compared.
        if (picked >= 0) window.expected.selectGearbox(picked);
        QCOMPARE(window.fieldTexts(), window.expectedTexts());
        // Compares two truth values: kpp1 holds 8.6784 exactly when nothing was picked. This needs
        // picked items whose own kpp1 ratio is not 8.6784.
        QCOMPARE(window.text(QStringLiteral("kpp1")) == u"8.6784", picked < 0);
    }

    // Return and Enter press the focused button, as Space does: one pass.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Return") << int(Qt::Key_Return);
        QTest::addRow("Enter") << int(Qt::Key_Enter);
        QTest::addRow("Space") << int(Qt::Key_Space);
    }

    void returnPressesTheFocusedButton()
    {
        QFETCH(int, key);
        WindowFixture window;
        QVERIFY(window.show());
        auto* button = window.control<QPushButton>(QStringLiteral("Button1"));
        button->setFocus(Qt::TabFocusReason);
        int clicks = 0;
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        // The modifier goes with Enter alone, matching the keypad key; Return and Space are sent
        // plain.
        WindowFixture::key(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(clicks, 1);
        // One press is recorded in the expected state, so a second pass of the calculation that
        // altered the fields would show up here even with a single click signal.
        window.expected.clickButton1();
        QCOMPARE(window.fieldTexts(), window.expectedTexts());
    }
};

QTEST_MAIN(ChooserLeavingTest)
#include "chooser_leaving_test.moc"
