// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Unit2.h"

#include "web/page_dom.h"
#include "window_rules/window_layout.h"

#include <string>

// Joins the layout's memo text and VELIRAD_SITE_URL with nothing between them, and gives the page
// its dialog before showModal() can ask for it.
TForm2::TForm2()
{
    namespace layout = velirad::layout;
    velirad_page_set_about(std::string(layout::aboutWindowTitle).c_str(),
                           (std::string(layout::aboutMemo.text) + VELIRAD_SITE_URL).c_str());
}

void TForm2::showModal()
{
    velirad_page_show_about();
}
