// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace velirad {

// Where the event dispatch sends the text of a fault that left a handler.
class FaultReporter {
public:
    virtual ~FaultReporter() = default;
    virtual void report(const std::string& text) = 0;

protected:
    FaultReporter() = default;
    FaultReporter(const FaultReporter&) = default;
    FaultReporter& operator=(const FaultReporter&) = default;
};

// A fault's message as the user sees it: a full stop is added unless the
// message already ends with one or with a character coded below it.
std::string faultReportText(std::string_view message);

// Runs an event handler as the window's event dispatch does: a fault that
// leaves the handler is reported, counts as handled, and nothing propagates.
template <typename Handler>
void dispatchEvent(FaultReporter& reporter, Handler&& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& fault) {
        reporter.report(faultReportText(fault.what()));
    }
}

} // namespace velirad
