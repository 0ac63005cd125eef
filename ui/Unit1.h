// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/menu_alt_copies.h"
#include "ui/speed_announcement.h"
#include "ui/window_field_set.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QDialog;
namespace Ui { class TForm1; }
namespace velirad { class FaultReporter; }

// The main window. Its layout, and the binding of every field's change and
// the button to Button1Click, come from Unit1.ui; the handlers forward to the
// calculation core through the event dispatch, which reports faults.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(velirad::FaultReporter& reporter, QWidget* parent = nullptr);
    ~TForm1() override;
    void setAboutWindow(QDialog* about) { about_ = about; }

public slots:
    void Button1Click();
    void ComboBox1Select();
    void N1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void noteFocus(QWidget* now);

    std::unique_ptr<Ui::TForm1> ui_;
    WindowFieldSet fields_;
    velirad::FaultReporter& reporter_;
    QDialog* about_ = nullptr;
    std::unique_ptr<SpeedAnnouncement> speedAnnouncement_;
    // The control of this window that last had the focus, the menu bar
    // aside.
    QPointer<QWidget> lastFocus_;
    QMetaObject::Connection focusWatch_;
    MenuAltCopies menuAltCopies_;
};
