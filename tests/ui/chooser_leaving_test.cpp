// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_pick.h"
#include "window_fixture.h"

#include <QClipboard>

// Leaving the gearbox chooser, in every way a user does, keeps its box text
// and its selection and raises no selection event, whatever state typing
// left it in: the ratios the user typed stay as they are.
class ChooserLeavingTest : public QObject {
    Q_OBJECT

private:
    enum class State { Startup, Backspace, NameInOtherCase, NamePastedAfterBackspace };
    enum class Path { Tab, BackTab, ClickKoleso, About, Return, Escape };

    // Puts the chooser in the state; the ratio is typed into kpp1 before
    // the focus goes to the box, so a reload would overwrite it.
    static void prepare(WindowFixture& window, State state)
    {
        GearboxChooser* chooser = window.chooser();
        if (state == State::NameInOtherCase) QVERIFY(pickFromList(*chooser, 0));
        if (state == State::NamePastedAfterBackspace) QVERIFY(pickFromList(*chooser, 2));
        Field* kpp1 = window.control(QStringLiteral("kpp1"));
        kpp1->setFocus(Qt::TabFocusReason);
        WindowFixture::type(QStringLiteral("8.6784"));
        QCOMPARE(kpp1->text(), QStringLiteral("8.6784"));
        window.control<QWidget>(QStringLiteral("Button1"))->setFocus(Qt::TabFocusReason);
        WindowFixture::key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chooser);
        switch (state) {
        case State::Startup:
            break;
        case State::Backspace:
            WindowFixture::key(Qt::Key_End);
            WindowFixture::key(Qt::Key_Backspace);
            QCOMPARE(chooser->currentText(), QStringLiteral("ГАЗ-5"));
            break;
        case State::NameInOtherCase:
            WindowFixture::type(QStringLiteral("газ-53"));
            QCOMPARE(chooser->currentText(), QStringLiteral("газ-53"));
            QCOMPARE(chooser->currentIndex(), 0);
            break;
        case State::NamePastedAfterBackspace:
            WindowFixture::key(Qt::Key_End);
            WindowFixture::key(Qt::Key_Backspace);
            QApplication::clipboard()->setText(QStringLiteral("3"));
            WindowFixture::key(Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(chooser->currentText(), QStringLiteral("ГАЗ-53"));
            QCOMPARE(chooser->currentIndex(), -1);
            break;
        }
    }

    static void leave(WindowFixture& window, Path path)
    {
        switch (path) {
        case Path::Tab: WindowFixture::key(Qt::Key_Tab); break;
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
        if (QTest::currentTestFailed()) return;

        GearboxChooser* chooser = window.chooser();
        const QStringList texts = window.fieldTexts();
        const QString boxText = chooser->currentText();
        const int selected = chooser->currentIndex();
        int events = 0;
        connect(chooser, &GearboxChooser::selected, this, [&events] { ++events; });
        int fieldChanges = 0;
        for (Field* field : window.form->findChildren<Field*>())
            if (field->parent() != chooser)
                connect(field, &Field::textChanged, this, [&fieldChanges] { ++fieldChanges; });

        leave(window, Path(path));
        if (QTest::currentTestFailed()) return;

        QCOMPARE(events, 0);
        QCOMPARE(fieldChanges, 0);
        QCOMPARE(window.fieldTexts(), texts);
        QCOMPARE(window.text(QStringLiteral("kpp1")), QStringLiteral("8.6784"));
        QCOMPARE(chooser->currentText(), boxText);
        QCOMPARE(chooser->currentIndex(), selected);
    }
};

QTEST_MAIN(ChooserLeavingTest)
#include "chooser_leaving_test.moc"
