// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fields/field_set.h"
#include "calc/handlers/gears.h"

#include <array>
#include <string>

// Tells a screen-reader user the speeds a change brought, without their
// leaving the field they edit: once the user has paused for a moment after
// the passes of an edit, the page's polite live region is given the speeds
// they changed ("Скорость км/ч, I 4.73"), once.
class SpeedAnnouncement {
public:
    explicit SpeedAnnouncement(const velirad::FieldSet& fields) : fields_(fields) {}
    // A pass is about to run, and has run.
    void passStarting();
    void passRan();
    // The pause has passed.
    void tell();

    // Long enough for a screen reader to have spoken the key's own echo,
    // short enough to come before the next key of a user who paused.
    static constexpr int pauseMilliseconds = 700;

private:
    const velirad::FieldSet& fields_;
    // The speeds before the first of the passes not yet told.
    std::array<std::string, velirad::gears.size()> before_;
    int depth_ = 0;
    bool waiting_ = false;
};
