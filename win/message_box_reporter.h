// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/events/event_dispatch.h"

#include <windows.h>

#include <string>

// Fault reports as the platform's message box: the error icon, OK, and
// the application's title.
class MessageBoxReporter final : public velirad::FaultReporter {
public:
    explicit MessageBoxReporter(std::wstring title) : title_(std::move(title)) {}
    void setOwner(HWND owner) { owner_ = owner; }
    void report(const std::string& text) override;

private:
    std::wstring title_;
    HWND owner_ = nullptr;
};
