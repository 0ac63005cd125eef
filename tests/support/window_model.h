// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/handlers/gearbox_presets.h"
#include "tests/support/line_edit_model.h"
#include "tests/support/memory_form.h"
#include "tests/support/user_events.h"
#include "window_rules/chooser_rules.h"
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
// reports come from the in-memory form, the chooser's completion and steps
// from the shared chooser rules; the chooser's box and selection, the focus,
// the caret of the focused box and whether the list is open are modelled
// here. Text is the program's string type with its conversions:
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
        if (focus == chooser) selected = chooser::selectedAfterBackspace;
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
    // Up or Down on the closed chooser, or a wheel step over it.
    void step(bool down)
    {
        const int target = chooser::stepTarget(selected, down ? 1 : -1, itemCount());
        if (target >= 0) pick(target);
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
        const int picked = chooser::pickInOpenList(chooser::ListAction::ClickOnItem, target, selected, itemCount());
        if (picked >= 0) {
            pick(picked);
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
    bool complete(const String& typed)
    {
        std::vector<std::u16string> names;
        for (int index = 0; index < itemCount(); ++index) names.push_back(Text::toUtf16(item(index)));
        const std::vector<std::u16string_view> items(names.begin(), names.end());
        Box& box = boxes_[chooser];
        const auto completion = chooser::complete(Text::toUtf16(box.text), box.hasSelection(),
                                                  static_cast<std::size_t>(box.selectionStart()), Text::toUtf16(typed), items);
        if (!completion) return false;
        box.text = Text::fromUtf16(completion->text);
        box.select(static_cast<typename Box::Position>(completion->selectionStart),
                   static_cast<typename Box::Position>(completion->selectionLength));
        const bool changed = completion->item != selected;
        selected = completion->item;
        if (changed) runUserEdit([this] { form_.selectGearbox(selected); });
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
