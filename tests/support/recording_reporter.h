// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/events/event_dispatch.h"

#include <string>
#include <vector>

namespace velirad {

// Keeps the fault reports instead of showing them, so that tests, fuzz
// targets and benchmarks need no modal box.
class RecordingReporter final : public FaultReporter {
public:
    void report(const std::string& text) override { reports.push_back(text); }
    std::vector<std::string> reports;
};

} // namespace velirad
