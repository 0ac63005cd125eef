// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// What the page's C++ does to the document (page_dom.js). Texts are UTF-8
// unless the name says 16 (UTF-16, as the document's strings are); places
// are the layout table's, at 96 dots per inch.
extern "C" {
void velirad_page_set_window(const char* title, const char* menuItem, int width, int height);
void velirad_page_add_caption(const char* name, const char* text, int x, int y, int width, int height);
void velirad_page_add_field(const char* name, int index, const char* text, const char* spoken, int x, int y,
                            int width, int height);
void velirad_page_add_button(const char* name, const char* text, int x, int y, int width, int height);
void velirad_page_add_chooser(const char* name, const char* text, const char* spoken, int x, int y, int width,
                              int height);
void velirad_page_add_chooser_item(int index, const char* text);
void velirad_page_set_about(const char* title, const char* text);
void velirad_page_focus_first();

void velirad_page_set_field(const char* name, const char* text, std::size_t length);
void velirad_page_show_box(const char16_t* text, std::size_t length, std::size_t selectionStart,
                           std::size_t selectionEnd);
void velirad_page_show_list(bool open, int marked);

void velirad_page_show_about();
// Queued: the page shows the reports one after another, each until closed.
void velirad_page_report_fault(const char* title, const char* text);
// velirad_tell() is called once that many milliseconds have passed without
// another call of this.
void velirad_page_tell_after(int milliseconds);
void velirad_page_tell(const char* text);
}
