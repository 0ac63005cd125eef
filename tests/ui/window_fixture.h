// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/memory_form.h"
#include "tests/support/recording_reporter.h"
#include "calc/handlers/gears.h"
#include "ui/Unit1.h"
#include "ui/utf8_text.h"
#include "ui/Unit2.h"
#include "ui/field/field.h"
#include "ui/gearbox_chooser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <memory>

// The main window with its About window, as the program builds them, but
// with fault reports recorded instead of shown in message boxes.
class WindowFixture {
public:
    WindowFixture()
        : form(std::make_unique<TForm1>(reporter))
    {
        about = new TForm2(form.get());
        form->setAboutWindow(about);
    }
    // Shows the main window; false if it did not become active.
    bool show()
    {
        form->show();
        return QTest::qWaitForWindowActive(form.get());
    }

    template <typename Widget = Field>
    Widget* control(const QString& name) const
    {
        auto* widget = form->findChild<Widget*>(name);
        if (!widget) qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QString text(const QString& name) const { return control(name)->text(); }
    GearboxChooser* chooser() const { return control<GearboxChooser>(QStringLiteral("ComboBox1")); }
    QStringList speeds() const
    {
        QStringList texts;
        for (const auto& gear : velirad::gears) texts << text(fromUtf8(gear.speedField));
        return texts;
    }
    QStringList ratios() const
    {
        QStringList texts;
        for (const auto& gear : velirad::gears) texts << text(fromUtf8(gear.ratioField));
        return texts;
    }
    // Puts the caret at the end of a field and types there.
    void typeAtEnd(const QString& name, const QString& typed) const
    {
        Field* edit = control(name);
        edit->setFocus(Qt::OtherFocusReason);
        edit->end(false);
        QTest::keyClicks(edit, typed);
    }
    QStringList fieldTexts() const
    {
        QStringList texts;
        for (const auto& field : velirad::fieldStartupTexts)
            texts << text(fromUtf8(field.name));
        return texts;
    }
    // The same texts of the in-memory form, which the tests take through
    // the same edits as the window: it says what every field must show.
    QStringList expectedTexts() const
    {
        QStringList texts;
        for (const auto& field : velirad::fieldStartupTexts)
            texts << fromUtf8(expected.text(field.name));
        return texts;
    }

    // Key events as a keyboard sends them to the focused control (or to an
    // open popup, such as the chooser's list, which keeps the keyboard), each
    // character with its key code, Cyrillic letters included.
    static void type(const QString& typed)
    {
        for (QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, keyboardTarget(), static_cast<Qt::Key>(c.toUpper().unicode()),
                                QString(c), Qt::NoModifier);
    }
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(keyboardTarget(), key, modifiers);
    }
    static QWidget* keyboardTarget()
    {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return QApplication::focusWidget();
        return popup->focusWidget() ? popup->focusWidget() : popup;
    }

    // Waits for the chooser's list to close. A window system then gives
    // the keyboard back to the main window; offscreen, it stays with the
    // list's hidden window unless the list was closed by a click.
    bool listClosed() const
    {
        QAbstractItemView* list = chooser()->view();
        if (!QTest::qWaitFor([list] { return !list->isVisible(); })) return false;
        if (QGuiApplication::focusWindow() != form->windowHandle()) form->activateWindow();
        return QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == form->windowHandle(); });
    }

    // Chooses the menu item with a click on the menu bar; the About window
    // is closed with its close box as soon as it shows. False if it did not show.
    bool openAndCloseAbout()
    {
        bool shown = false;
        QTimer::singleShot(0, about, [this, &shown] {
            shown = QApplication::activeModalWidget() == about;
            about->close();
        });
        QMenuBar* bar = form->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().value(0)).center());
        // A window manager gives the activation back to the main window,
        // which gives the focus back to its control; offscreen, nothing does.
        form->activateWindow();
        return shown && !about->isVisible()
            && QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); });
    }

    velirad::RecordingReporter reporter;
    velirad::MemoryForm expected;
    std::unique_ptr<TForm1> form;
    TForm2* about = nullptr;
};
