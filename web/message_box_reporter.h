// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/events/event_dispatch.h"

#include <string>

// Fault reports as the page's fault box: a modal dialog with the
// application's title, the error icon and OK. The page cannot stop a pass
// while a box is shown, so it shows the reports of one change one after
// another once the passes have run; as on the desktop, no field changes
// between one report of a fault and the next.
class MessageBoxReporter final : public velirad::FaultReporter {
public:
    explicit MessageBoxReporter(std::string title) : title_(std::move(title)) {}
    void report(const std::string& text) override;

private:
    std::string title_;
};
