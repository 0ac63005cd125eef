// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/speed_announcement.h"

#include "web/page_dom.h"
#include "window_rules/window_layout.h"

// Compares the speed fields before and after a run of passes and gives the page one text naming
// those that differ. passStarting() and passRan() must come in pairs, as depth_ counts the nesting
// and only the outermost pair acts. tell() ends the wait, so the next pass takes new texts to
// compare with.
void SpeedAnnouncement::passStarting()
{
    // A pass writes the speeds, whose change runs a pass inside it.
    if (depth_++ > 0 || waiting_) return;
    for (std::size_t i = 0; i < before_.size(); ++i) before_[i] = fields_.text(velirad::gears[i].speedField);
}

void SpeedAnnouncement::passRan()
{
    if (--depth_ > 0) return;
    waiting_ = true;
    velirad_page_tell_after(pauseMilliseconds);
}

void SpeedAnnouncement::tell()
{
    waiting_ = false;
    std::string told;
    for (std::size_t i = 0; i < before_.size(); ++i) {
        const std::string& now = fields_.text(velirad::gears[i].speedField);
        // A speed that went from 4.73 to 5.10 and back within one wait is left out.
        if (now == before_[i]) continue;
        if (!told.empty()) told += ", ";
        told.append(velirad::layout::spokenName(velirad::gears[i].speedField)).append(" ").append(now);
    }
    if (!told.empty()) velirad_page_tell(told.c_str());
}
