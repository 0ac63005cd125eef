// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/message_box_reporter.h"

#include "win/platform/wide_text.h"

// Shows a UTF-8 fault text in a modal error box, which has no owner until setOwner gives one.
void MessageBoxReporter::report(const std::string& text)
{
    MessageBoxW(owner_, wide_text::toWide(text).c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}
