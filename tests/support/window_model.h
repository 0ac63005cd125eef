// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/handlers/gearbox_presets.h"
#include "tests/support/line_edit_model.h"
#include "tests/support/memory_form.h"
#include "tests/support/user_events.h"
#include "window_rules/window_layout.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velirad::window_model {

// The controls, by their index in the layout table's tab order: the
// sixteen fields, then Button1 and ComboBox1.
inline constexpr int controlCount = static_cast<int>(layout::mainWindowTabOrder.size());
inline constexpr int button = controlCount - 2;
inline constexpr int chooser = controlCount - 1;
inline constexpr int fieldCount = button;
static_assert(layout::mainWindowTabOrder[button] == "Button1" && layout::mainWindowTabOrder[chooser] == "ComboBox1");

inline std::string_view controlName(int control) { return layout::mainWindowTabOrder[static_cast<std::size_t>(control)]; }

// What a program's window does its own way, which the model takes from it.
struct Conventions {
    // Left or Right on a selection puts the caret at the selection's edge
    // (most desktops), or moves it one character from where it is (Windows).
    bool arrowsCollapseToEdge = true;
};

// The main window as the user sees it, written from the rules the window
// must keep rather than from its widgets: the sixteen fields and the fault
// reports come from the in-memory form; the chooser (its completion, its
// steps, what its list picks), the focus, the caret of the focused box and
// whether the list is open are modelled here, each from what the user is
// to see, not from the programs' shared chooser rules, so that a fault in
// those rules shows as a difference between a window and its model. Text is the program's string type with its conversions:
//   String, static String fromUtf8(std::string_view), static std::string toUtf8(const String&),
//   static String fromUtf16(std::u16string_view), static std::u16string toUtf16(const String&).
template <typename Text>
class WindowModel {
public:
    using String = typename Text::String;
    using Box = LineEditModel<String>;

    explicit WindowModel(const Conventions& conventions)
    {
        for (Box& box : boxes_) box.arrowsCollapseToEdge = conventions.arrowsCollapseToEdge;
        for (int i = 0; i < fieldCount; ++i) box(i).setTextAtEnd(fieldText(i));
        boxes_[chooser].setTextAtEnd(Text::fromUtf8(layout::mainWindowControls.back().text));
    }

    int focus = 0;
    int selected = -1;
    // The chooser's list is open: it keeps the keyboard, and its keys act
    // on the box as in the closed box (typing, Backspace, the arrows).
    bool listOpen = false;
    // The boxes the program wrote during the last event: where the platform
    // puts a written box's caret is the window's to say.
    std::array<bool, controlCount> written{};

    Box& box(int control) { return boxes_[static_cast<std::size_t>(control)]; }
    const Box& box(int control) const { return boxes_[static_cast<std::size_t>(control)]; }
    Box& focusedBox() { return box(focus); }
    String fieldText(int field) const { return Text::fromUtf8(form_.text(controlName(field))); }
    MemoryForm& form() { return form_; }
    const std::vector<std::string>& reports() const { return form_.reports(); }
    int passesRun() const { return form_.passesRun(); }

    // Each event starts with no box written.
    void startEvent() { written = {}; }

    // Focus moved by Tab or Shift+Tab: the box it enters is wholly selected.
    void tab(int step)
    {
        moveFocus((focus + step + controlCount) % controlCount);
        if (focus != button) focusedBox().selectAll();
    }
    // Focus moved by a click; the caret lands where the user clicked.
    void click(int control, typename Box::Position caret)
    {
        moveFocus(control);
        if (control != button) focusedBox().moveTo(caret, false);
    }
    void clickButton1()
    {
        moveFocus(button);
        runUserEdit([this] { form_.clickButton1(); });
    }

    // A character typed into the focused control: a space on the button
    // presses it.
    void type(const String& typed)
    {
        if (focus == button) {
            if (Text::toUtf16(typed) == u" ") clickButton1();
            return;
        }
        if (focus == chooser && complete(typed)) return;
        editFocused([&](Box& edited) { edited.insert(typed); });
    }
    void paste(const String& text)
    {
        if (focus != button) editFocused([&](Box& edited) { edited.insert(text); });
    }
    void backspace()
    {
        // Backspace in the box leaves no item selected.
        if (focus == chooser) selected = -1;
        if (focus != button) editFocused([](Box& edited) { edited.backspace(); });
    }
    void del()
    {
        if (focus != button) editFocused([](Box& edited) { edited.del(); });
    }
    void move(UserEvent::Caret where, bool extend)
    {
        if (focus == button) return;
        Box& moved = focusedBox();
        switch (where) {
        case UserEvent::Caret::Home: moved.moveTo(0, extend); break;
        case UserEvent::Caret::Left: moved.left(extend); break;
        case UserEvent::Caret::Right: moved.right(extend); break;
        case UserEvent::Caret::End: moved.moveTo(moved.text.size(), extend); break;
        }
    }
    // Up or Down on the closed chooser, or a wheel step over it: the item
    // below or above the selected one; with none selected, Down takes the
    // first and Up none; past either end nothing moves.
    void step(bool down)
    {
        const int target = selected < 0 ? (down ? 0 : -1) : selected + (down ? 1 : -1);
        if (target >= 0 && target < itemCount()) pick(target);
    }
    // The list opened by F4 or Alt+Down in the focused chooser, or by a
    // click on its arrow, which gives the chooser the focus and leaves the
    // box's caret and selection as they were.
    void openList(bool byClick)
    {
        if (!byClick && focus != chooser) return;
        moveFocus(chooser);
        listOpen = true;
    }
    // Return, Enter or Escape in the open list: it closes and picks nothing.
    void closeList() { listOpen = false; }
    // Tab or Shift+Tab in the open list: it closes and the focus moves on.
    void tabFromList(int step)
    {
        listOpen = false;
        tab(step);
    }

    // An item clicked in the open list (the chooser gets the focus by the
    // click that opened it): its name goes into the box, and it is picked
    // when it is another item than the selected one.
    void pickFromList(int target, typename Box::Position caretAfterOpening)
    {
        click(chooser, caretAfterOpening);
        if (target != selected) {
            pick(target);
            return;
        }
        boxes_[chooser].setTextAtEnd(item(target));
        boxes_[chooser].selectAll();
    }

private:
    static int itemCount() { return static_cast<int>(gearboxPresets.size()); }
    static String item(int index) { return Text::fromUtf8(gearboxPresets[static_cast<std::size_t>(index)].name); }

    void moveFocus(int control)
    {
        // Leaving a box drops its selection; the caret stays.
        if (control != focus && focus != button) focusedBox().deselect();
        focus = control;
    }
    void pick(int target)
    {
        selected = target;
        boxes_[chooser].setTextAtEnd(item(target));
        boxes_[chooser].selectAll();
        runUserEdit([this] { form_.selectGearbox(selected); });
    }
    // A character typed into the box completes it when an item begins with
    // the search text: what stands in front of the selection, or the whole
    // text without one, followed by the character, letter case ignored. The
    // first such item in list order is selected, and the box shows the
    // search text followed by the rest of the item's name, that rest
    // selected. Otherwise the character is typed as into any box.
    bool complete(const String& typed)
    {
        Box& box = boxes_[chooser];
        const std::u16string text = Text::toUtf16(box.text);
        const std::u16string search = (box.hasSelection() ? text.substr(0, static_cast<std::size_t>(box.selectionStart())) : text)
            + Text::toUtf16(typed);
        for (int index = 0; index < itemCount(); ++index) {
            const std::u16string name = Text::toUtf16(item(index));
            if (!beginsWithIgnoringCase(name, search)) continue;
            box.text = Text::fromUtf16(search + name.substr(search.size()));
            box.select(static_cast<typename Box::Position>(search.size()),
                       static_cast<typename Box::Position>(name.size() - search.size()));
            const bool changed = index != selected;
            selected = index;
            if (changed) runUserEdit([this] { form_.selectGearbox(selected); });
            return true;
        }
        return false;
    }
    // The items' names are Cyrillic capitals, digits, a hyphen and a space,
    // so a letter's two cases are all that ignoring case takes: а-я for
    // А-Я (and a-z for A-Z).
    static char16_t capital(char16_t c)
    {
        if ((c >= u'а' && c <= u'я') || (c >= u'a' && c <= u'z')) return static_cast<char16_t>(c - 32);
        return c;
    }
    static bool beginsWithIgnoringCase(std::u16string_view name, std::u16string_view search)
    {
        if (search.size() > name.size()) return false;
        for (std::size_t i = 0; i < search.size(); ++i)
            if (capital(name[i]) != capital(search[i])) return false;
        return true;
    }

    template <typename Edit>
    void editFocused(Edit&& edit)
    {
        Box& edited = focusedBox();
        edit(edited);
        if (focus == chooser) return;
        runUserEdit([&] { form_.edit(controlName(focus), Text::toUtf8(edited.text)); });
    }
    // Runs what the user did through the form; each field the calculation
    // wrote shows its new text with the caret at its end, unless the
    // window says otherwise (written).
    template <typename Action>
    void runUserEdit(Action&& action)
    {
        action();
        for (int i = 0; i < fieldCount; ++i) {
            const String now = fieldText(i);
            if (now == box(i).text) continue;
            box(i).setTextAtEnd(now);
            written[static_cast<std::size_t>(i)] = true;
        }
    }

    MemoryForm form_;
    std::array<Box, controlCount> boxes_{};
};

} // namespace velirad::window_model
