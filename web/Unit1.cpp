// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Unit1.h"

#include "calc/events/event_dispatch.h"
#include "calc/handlers/gearbox_presets.h"
#include "calc/handlers/speed_calculation.h"
#include "web/Unit2.h"
#include "web/page_dom.h"
#include "web/utf16_text.h"
#include "window_rules/window_layout.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace layout = velirad::layout;

const layout::Control& control(std::string_view name)
{
    // The name must be in the table, since the result is dereferenced without a test for the end.
    return *std::find_if(layout::mainWindowControls.begin(), layout::mainWindowControls.end(),
                         [name](const layout::Control& c) { return c.name == name; });
}

// A string_view need not end in a zero, which the page functions' C strings need. The copy made in
// an argument lives until that call returns.
std::string text(std::string_view view) { return std::string(view); }

// The captions, then the controls in tab order: the document's order is
// the keyboard's. Each field is named by its caption, as screen readers
// say it; the captions themselves are for the eye.
void buildPage()
{
    velirad_page_set_window(text(layout::mainWindowTitle).c_str(), text(layout::menuItem).c_str(),
                            layout::mainWindow.width, layout::mainWindow.height);
    for (const layout::Control& caption : layout::mainWindowControls) {
        if (caption.kind != layout::Kind::Caption) continue;
        const layout::Rect& r = caption.rect;
        velirad_page_add_caption(text(caption.name).c_str(), text(caption.text).c_str(), r.x, r.y, r.width, r.height);
    }
    for (std::string_view name : layout::mainWindowTabOrder) {
        const layout::Control& c = control(name);
        const layout::Rect& r = c.rect;
        const std::string spoken = text(layout::spokenName(name));
        switch (c.kind) {
        case layout::Kind::Field: {
            // One index serves both uses: it picks the startup text and is the number the page
            // knows the field by.
            const std::size_t index = velirad::fieldIndex(name);
            velirad_page_add_field(text(name).c_str(), static_cast<int>(index),
                                   text(velirad::fieldStartupTexts[index].text).c_str(), spoken.c_str(), r.x, r.y,
                                   r.width, r.height);
            break;
        }
        case layout::Kind::Button:
            velirad_page_add_button(text(name).c_str(), text(c.text).c_str(), r.x, r.y, r.width, r.height);
            break;
        case layout::Kind::Chooser:
            velirad_page_add_chooser(text(name).c_str(), text(c.text).c_str(), spoken.c_str(), r.x, r.y, r.width,
                                     r.height);
            // Items are numbered from 0 in the order of the presets. chooserItems walks the same
            // array, so a number means the same preset in both lists.
            for (std::size_t i = 0; i < velirad::gearboxPresets.size(); ++i)
                velirad_page_add_chooser_item(static_cast<int>(i), text(velirad::gearboxPresets[i].name).c_str());
            break;
        // Captions were added by the first loop, and a memo gets no element on the page.
        case layout::Kind::Caption:
        case layout::Kind::Memo:
            break;
        }
    }
}

std::vector<std::u16string> chooserItems()
{
    std::vector<std::u16string> items;
    for (const velirad::GearboxPreset& preset : velirad::gearboxPresets) items.push_back(toUtf16(preset.name));
    return items;
}

} // namespace

// The members are constructed before the body runs, so they exist before the page has its
// controls, and the attach calls connect them afterwards. The bound lambdas hold this object's
// address, so it must stay where it is while they can run. The reporter and the about window are
// kept by reference and must outlive it.
TForm1::TForm1(velirad::FaultReporter& reporter, TForm2& about)
    : reporter_(reporter), about_(about)
{
    buildPage();
    // Bound only now: nothing runs while the page is built.
    fields_.attach([this] { Button1Click(); });
    chooser_.attach(chooserItems(), [this] { ComboBox1Select(); });
    velirad_page_focus_first();
}

void TForm1::Button1Click()
{
    // The two calls must stay paired around the pass. Pairs can nest: a speed written by the pass
    // is a field change, which enters this method again before the outer pass is done.
    speedAnnouncement_.passStarting();
    velirad::dispatchEvent(reporter_, [this] { velirad::Button1Click(fields_); });
    speedAnnouncement_.passRan();
}

void TForm1::ComboBox1Select()
{
    // No announcement calls are needed here: a field text the handler changes comes back through
    // the fields' binding to Button1Click, which makes them itself.
    velirad::dispatchEvent(reporter_, [this] { velirad::ComboBox1Select(fields_, chooser_.selectedItem()); });
}

void TForm1::N1Click()
{
    about_.showModal();
}
