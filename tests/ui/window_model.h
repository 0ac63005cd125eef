// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fields/field_set.h"
#include "calc/handlers/gearbox_presets.h"
#include "tests/support/line_edit_model.h"
#include "tests/support/memory_form.h"
#include "ui/utf8_text.h"
#include "window_rules/chooser_rules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

using LineEditModel = velirad::LineEditModel<QString>;

// The main window as the user sees it, written from the rules the window
// must keep rather than from its widgets: the sixteen fields and the fault
// reports come from the in-memory form, the chooser's completion and steps
// from the shared chooser rules; the chooser's box and selection, the focus,
// and the caret of the focused box are modelled here.
class WindowModel {
public:
    // The controls in tab order: the sixteen fields, Button1, ComboBox1.
    static constexpr int fieldCount = 16;
    enum ControlIndex : int { button = fieldCount, chooser, controlCount };
    // The caret moves of the keys Home, Left, Right and End.
    enum class Move { Home, Left, Right, End };
    // Up or Down on the closed chooser, or a wheel step over it.
    enum class Step { Up = -1, Down = 1 };
    static const std::array<std::string_view, fieldCount>& tabOrder()
    {
        static const std::array<std::string_view, fieldCount> order = {
            velirad::field::dvig,  velirad::field::kpp1,   velirad::field::kpp2,  velirad::field::kpp3,
            velirad::field::kpp4,  velirad::field::kppr,   velirad::field::z1,    velirad::field::z2,
            velirad::field::z1_z2, velirad::field::koleso, velirad::field::most,  velirad::field::Edit1,
            velirad::field::Edit2, velirad::field::Edit3,  velirad::field::Edit4, velirad::field::Edit5};
        return order;
    }
    static std::string_view fieldName(int field) { return tabOrder()[static_cast<std::size_t>(field)]; }

    WindowModel()
    {
        for (int i = 0; i < fieldCount; ++i) boxes_[i].setTextAtEnd(fieldText(i));
        box_.setTextAtEnd(item(0));
    }

    int focus = 0;
    int selected = -1;
    // The chooser's list is open: it keeps the keyboard, and its keys act
    // on the box as in the closed box (typing, Backspace, the arrows).
    bool listOpen = false;

    LineEditModel& focusedBox() { return focus == chooser ? box_ : boxes_[focus]; }
    const LineEditModel& box(int control) const { return control == chooser ? box_ : boxes_[control]; }
    QString fieldText(int field) const { return QString::fromStdString(form_.text(fieldName(field))); }
    const std::vector<std::string>& reports() const { return form_.reports(); }
    int passesRun() const { return form_.passesRun(); }

    // Focus moved by Tab or Shift+Tab: the box it enters is wholly selected.
    void tab(int step)
    {
        moveFocus((focus + step + controlCount) % controlCount);
        if (focus != button) focusedBox().selectAll();
    }
    // Focus moved by a click; the caret lands where the user clicked.
    void click(int control, qsizetype caret)
    {
        moveFocus(control);
        if (control != button) focusedBox().moveTo(caret, false);
    }
    void clickButton1()
    {
        moveFocus(button);
        runUserEdit([this] { form_.clickButton1(); });
    }

    // A character typed into the focused control.
    void type(const QString& typed)
    {
        if (focus == button) {
            if (typed == u" ") clickButton1();
            return;
        }
        if (focus == chooser && complete(typed)) return;
        editFocused([&](LineEditModel& box) { box.insert(typed); });
    }
    void paste(const QString& text)
    {
        if (focus != button) editFocused([&](LineEditModel& box) { box.insert(text); });
    }
    void backspace()
    {
        if (focus == chooser) selected = -1;
        if (focus != button) editFocused([](LineEditModel& box) { box.backspace(); });
    }
    void del()
    {
        if (focus != button) editFocused([](LineEditModel& box) { box.del(); });
    }
    void move(Move where, bool extend)
    {
        if (focus == button) return;
        LineEditModel& box = focusedBox();
        switch (where) {
        case Move::Home: box.moveTo(0, extend); break;
        case Move::Left: box.left(extend); break;
        case Move::Right: box.right(extend); break;
        case Move::End: box.moveTo(box.text.size(), extend); break;
        }
    }
    void step(Step direction)
    {
        const int target = velirad::chooser::stepTarget(selected, static_cast<int>(direction),
                                                        static_cast<int>(velirad::gearboxPresets.size()));
        if (target >= 0) pick(target);
    }
    // The list opened by F4 or Alt+Down in the focused chooser, or by a
    // click on its arrow, which gives the chooser the focus and leaves the
    // box's caret and selection as they were.
    void openList()
    {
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
    void pickFromList(int target, qsizetype caretAfterOpening)
    {
        click(chooser, caretAfterOpening);
        const int picked = velirad::chooser::pickInOpenList(velirad::chooser::ListAction::ClickOnItem, target, selected,
                                                            itemCount());
        if (picked >= 0) {
            pick(picked);
            return;
        }
        box_.setTextAtEnd(item(target));
        box_.selectAll();
    }

private:
    static int itemCount() { return static_cast<int>(velirad::gearboxPresets.size()); }
    static QString item(int index)
    {
        const auto name = velirad::gearboxPresets[static_cast<std::size_t>(index)].name;
        return fromUtf8(name);
    }

    void moveFocus(int control)
    {
        // Leaving a box drops its selection; the caret stays.
        if (control != focus && focus != button) focusedBox().deselect();
        focus = control;
    }
    void pick(int target)
    {
        selected = target;
        box_.setTextAtEnd(item(target));
        box_.selectAll();
        runUserEdit([this] { form_.selectGearbox(selected); });
    }
    bool complete(const QString& typed)
    {
        std::vector<std::u16string> names;
        for (int index = 0; index < static_cast<int>(velirad::gearboxPresets.size()); ++index)
            names.push_back(item(index).toStdU16String());
        const std::vector<std::u16string_view> items(names.begin(), names.end());
        const auto completion = velirad::chooser::complete(box_.text.toStdU16String(), box_.hasSelection(),
                                                           static_cast<std::size_t>(box_.selectionStart()),
                                                           typed.toStdU16String(), items);
        if (!completion) return false;
        box_.text = QString::fromStdU16String(completion->text);
        box_.select(static_cast<qsizetype>(completion->selectionStart), static_cast<qsizetype>(completion->selectionLength));
        const bool changed = completion->item != selected;
        selected = completion->item;
        if (changed) runUserEdit([this] { form_.selectGearbox(selected); });
        return true;
    }

    template <typename Edit>
    void editFocused(Edit&& edit)
    {
        LineEditModel& box = focusedBox();
        edit(box);
        if (focus == chooser) return;
        runUserEdit([&] { form_.edit(fieldName(focus), box.text.toStdString()); });
    }
    // Runs what the user did through the form; each field the calculation
    // wrote shows its new text with the caret at its end.
    template <typename Action>
    void runUserEdit(Action&& action)
    {
        action();
        for (int i = 0; i < fieldCount; ++i)
            if (fieldText(i) != boxes_[i].text) boxes_[i].setTextAtEnd(fieldText(i));
    }

    velirad::MemoryForm form_;
    QList<LineEditModel> boxes_ = QList<LineEditModel>(fieldCount);
    LineEditModel box_;
};
