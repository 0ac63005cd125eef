// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/memory_field_set.h"
#include "tests/support/recording_reporter.h"

#include <string>
#include <vector>

namespace velirad {

// The main window's behaviour without a window: the field set held in
// memory, every field's change bound to a calculation pass, and an event
// dispatch that records each fault report instead of showing it.
class MemoryForm final {
public:
    MemoryForm();
    explicit MemoryForm(MemoryFieldSet::Texts startTexts);
    MemoryForm(const MemoryForm&) = delete;
    MemoryForm& operator=(const MemoryForm&) = delete;

    MemoryFieldSet& fields() noexcept { return fields_; }
    const MemoryFieldSet& fields() const noexcept { return fields_; }
    std::string text(std::string_view name) const { return fields_.text(name); }

    // What the user does: edit a field to a new text, click the button, pick a gearbox.
    void edit(std::string_view name, std::string_view text);
    void clickButton1();
    void selectGearbox(int index);

    const std::vector<std::string>& reports() const noexcept { return reporter_.reports; }
    void clearReports() { reporter_.reports.clear(); }

    // Passes started since construction or the last resetCounters(), and
    // the most that were active at once.
    int passesRun() const noexcept { return passesRun_; }
    int deepestNesting() const noexcept { return deepestNesting_; }
    void resetCounters() noexcept { passesRun_ = deepestNesting_ = 0; }

private:
    void runPass();

    MemoryFieldSet fields_;
    RecordingReporter reporter_;
    int activePasses_ = 0;
    int passesRun_ = 0;
    int deepestNesting_ = 0;
};

} // namespace velirad
