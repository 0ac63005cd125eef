// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start-up, and the entries page.js calls with the document's
// events. The program runs as long as the page is open; its windows are
// made once and never destroyed.
#include "web/Unit1.h"
#include "web/Unit2.h"
#include "web/message_box_reporter.h"
#include "web/utf16_text.h"
#include "window_rules/application_title.h"
#include "window_rules/paste_rule.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

TForm1* form1 = nullptr;
// What page.js hands over: a text it writes here, with its terminating
// zero, before the call that reads it.
std::string textIn;
std::u16string text16In;

} // namespace

int main(int, char** argv)
{
    // The title a program without one of its own gets: its executable's
    // file name, here the script's.
    const std::u16string program = toUtf16(argv[0] ? argv[0] : "");
    static MessageBoxReporter reporter(toUtf8(velirad::applicationTitle(program)));
    static TForm2 Form2;
    static TForm1 Form1(reporter, Form2);
    form1 = &Form1;
    return 0;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE char* velirad_text_buffer(std::size_t bytes)
{
    textIn.assign(bytes, '\0');
    return textIn.data();
}

EMSCRIPTEN_KEEPALIVE char16_t* velirad_text16_buffer(std::size_t units)
{
    text16In.assign(units, u'\0');
    return text16In.data();
}

EMSCRIPTEN_KEEPALIVE const char16_t* velirad_text16_data() { return text16In.data(); }

// A field's input event, its new text in the UTF-8 buffer.
EMSCRIPTEN_KEEPALIVE void velirad_field_edited(std::size_t index)
{
    form1->fields().noteEdit(index, std::move(textIn));
    textIn.clear();
}

EMSCRIPTEN_KEEPALIVE void velirad_Button1_click() { form1->Button1Click(); }
EMSCRIPTEN_KEEPALIVE void velirad_N1_click() { form1->N1Click(); }

// The clipboard's text in the UTF-16 buffer: what a paste keeps is left at
// its start, and its length returned.
EMSCRIPTEN_KEEPALIVE std::size_t velirad_pasted()
{
    const std::u16string kept(velirad::pastedText(text16In));
    text16In = kept;
    return kept.size();
}

// A character typed into the chooser's box, whose text is in the UTF-16
// buffer: 1 when the completion took it.
EMSCRIPTEN_KEEPALIVE int velirad_chooser_typed(std::size_t selectionStart, std::size_t selectionEnd,
                                               char16_t first, char16_t second)
{
    const char16_t typed[2] = {first, second};
    return form1->chooser().typed(text16In, selectionStart, selectionEnd,
                                  std::u16string_view(typed, second ? 2 : 1));
}

EMSCRIPTEN_KEEPALIVE int velirad_chooser_key(int key)
{
    if (key < 0 || key > static_cast<int>(ChooserKey::PageDown)) return 0;
    return form1->chooser().key(static_cast<ChooserKey>(key));
}
EMSCRIPTEN_KEEPALIVE void velirad_chooser_item_clicked(int item) { form1->chooser().itemClicked(item); }
EMSCRIPTEN_KEEPALIVE void velirad_chooser_opener_clicked() { form1->chooser().openerClicked(); }
EMSCRIPTEN_KEEPALIVE void velirad_chooser_left() { form1->chooser().left(); }
EMSCRIPTEN_KEEPALIVE void velirad_tell() { form1->speedAnnouncement().tell(); }

} // extern "C"
