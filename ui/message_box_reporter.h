// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/events/event_dispatch.h"

#include <QString>

// Shows each fault report in a modal error message box headed by the
// application title; the program goes on when the box is closed.
class MessageBoxReporter final : public velirad::FaultReporter {
public:
    explicit MessageBoxReporter(QString title);
    void report(const std::string& text) override;

private:
    QString title_;
};
