// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/dispatch.h"

#include <string>
#include <vector>

// Keeps the fault reports instead of showing them, so tests need no modal box.
class RecordingReporter final : public velirad::FaultReporter {
public:
    void report(const std::string& text) override { reports.push_back(text); }
    std::vector<std::string> reports;
};
