// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include "calc/events/event_dispatch.h"
#include "calc/handlers/gearbox_presets.h"
#include "calc/handlers/speed_calculation.h"
#include "ui/field/field.h"
#include "ui/qt_placement.h"
#include "window_rules/window_layout.h"
#include "ui_Unit1.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QShowEvent>

TForm1::TForm1(velirad::FaultReporter& reporter, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()), reporter_(reporter)
{
    ui_->setupUi(this);
    fields_.attach(*this);
    // A keystroke's passes write up to six fields besides the one typed in.
    for (Field* field : findChildren<Field*>()) field->setTellsChangesWithoutFocus(false);
    speedAnnouncement_ = std::make_unique<SpeedAnnouncement>(*this);
    // Captions take the size of their text in the window's font.
    for (QLabel* caption : findChildren<QLabel*>()) caption->adjustSize();
    // Designer's layout gives a window its size, not its place.
    move(velirad::layout::mainWindow.x, velirad::layout::mainWindow.y);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { noteFocus(now); });
}

void TForm1::noteFocus(QWidget* now)
{
    if (now && now != menuBar() && isAncestorOf(now)) lastFocus_ = now;
}

TForm1::~TForm1()
{
    // The window's own teardown moves the focus, and this is no TForm1 then.
    disconnect(focusWatch_);
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) keepOnScreen(*this);
    QMainWindow::showEvent(event);
}

void TForm1::Button1Click()
{
    speedAnnouncement_->passStarting();
    velirad::dispatchEvent(reporter_, [this] { velirad::Button1Click(fields_); });
    speedAnnouncement_->passRan();
}

void TForm1::ComboBox1Select()
{
    velirad::dispatchEvent(reporter_, [this] { velirad::ComboBox1Select(fields_, ui_->ComboBox1->currentIndex()); });
}

void TForm1::N1Click()
{
    if (!about_) return;
    // Chosen from the keyboard, the item leaves the menu bar with the focus
    // once the window closes, where typed digits reach no field: the focus
    // goes back to the control that had it, which also leaves the menu bar.
    const QPointer<QWidget> before = lastFocus_;
    about_->exec();
    if (before && focusWidget() == menuBar()) before->setFocus(Qt::ActiveWindowFocusReason);
}
