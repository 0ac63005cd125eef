// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/message_box_reporter.h"

#include "web/page_dom.h"

void MessageBoxReporter::report(const std::string& text)
{
    velirad_page_report_fault(title_.c_str(), text.c_str());
}
