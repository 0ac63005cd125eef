// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web/gearbox_chooser.h"
#include "web/speed_announcement.h"
#include "web/window_field_set.h"

class TForm2;
namespace velirad { class FaultReporter; }

// The main window as the page shows it: built from the layout table, its
// controls in tab order, every field's change and the button bound to
// Button1Click, the chooser's selection to ComboBox1Select, the menu item
// to N1Click. The handlers forward to the core through the event dispatch,
// which reports faults.
class TForm1 {
public:
    TForm1(velirad::FaultReporter& reporter, TForm2& about);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    void Button1Click();
    void ComboBox1Select();
    void N1Click();

    WindowFieldSet& fields() { return fields_; }
    GearboxChooser& chooser() { return chooser_; }
    SpeedAnnouncement& speedAnnouncement() { return speedAnnouncement_; }

private:
    velirad::FaultReporter& reporter_;
    TForm2& about_;
    WindowFieldSet fields_;
    GearboxChooser chooser_;
    SpeedAnnouncement speedAnnouncement_{fields_};
};
