// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class Field;
class QWidget;

// Tells a screen-reader user the speeds a pass changed without their
// leaving the field they edit. Qt 6.4 carries no announcement or live
// region, and Orca 43 cannot read a description change from its bridge;
// what both carry is a notification shown: Orca speaks a notification as
// it shows. So, once the user has paused for a moment after the passes of
// an edit, a notification of the window's, a pixel of nothing to see, is
// shown named by the speeds they changed ("Скорость км/ч, I 4.73"), once;
// it stays shown, and is told as shown again with the next speeds.
// A press of the calculate button is a request for the speeds: all five
// are told, changed or not.
class SpeedAnnouncement final : public QObject {
public:
    // The speed fields are the form's children named for the gears, the
    // calculate button its child Button1.
    explicit SpeedAnnouncement(QWidget& form);
    // A pass is about to run, and has run: the speeds it and the passes
    // just before it changed are told once the user pauses.
    void passStarting();
    void passRan();
    // The pause after the last pass before the speeds are told, long
    // enough for a screen reader to have spoken the key's own echo, short
    // enough to come before the next key of a user who paused.
    static constexpr int pauseMilliseconds = 700;
    // The notification's object name.
    static constexpr const char* noticeName = "speedNotice";

private:
    void tell();

    QList<Field*> speeds_;
    QWidget* notice_;
    QTimer pause_;
    // The speeds before the first of the passes not yet told.
    QStringList before_;
    int depth_ = 0;
    // The button was pressed since the speeds were last told.
    bool asked_ = false;
};
