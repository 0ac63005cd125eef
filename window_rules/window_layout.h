// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The two windows' layouts as both programs build them, at 96 dots per
// inch: a test ties this table to the Designer layouts (ui/Unit1.ui,
// ui/Unit2.ui) the Qt program is built from.
namespace velirad::layout {

enum class Kind { Caption, Field, Button, Chooser, Memo };

struct Rect {
    int x, y, width, height;
};

// A control: its name, kind and place in its window's client area; a
// caption's, button's or chooser box's text (UTF-8; a field's is its
// start-up text, from the core's table of fields).
struct Control {
    std::string_view name;
    Kind kind;
    Rect rect;
    std::string_view text;
};

inline constexpr std::string_view mainWindowTitle = "Велирад 1.1";
// The window's frame as laid out, the client area below its menu bar.
inline constexpr Rect mainWindow = {882, 165, 370, 359};
inline constexpr std::string_view menuItem = "О программе";
inline constexpr std::string_view fontFamily = "MS Sans Serif";
inline constexpr int fontPoints = 8;

inline constexpr std::array mainWindowControls = {
    Control{"Label1", Kind::Caption, {30, 33, 100, 13}, "Обороты двигателя"},
    Control{"Label2", Kind::Caption, {46, 100, 93, 13}, "Перед. число КПП"},
    Control{"Label3", Kind::Caption, {22, 116, 3, 13}, "I"},
    Control{"Label4", Kind::Caption, {22, 148, 6, 13}, "II"},
    Control{"Label5", Kind::Caption, {22, 180, 9, 13}, "III"},
    Control{"Label6", Kind::Caption, {22, 212, 10, 13}, "IV"},
    Control{"Label7", Kind::Caption, {22, 244, 8, 13}, "R"},
    Control{"Label8", Kind::Caption, {30, 265, 137, 13}, "Дополнительный редуктор"},
    Control{"Label9", Kind::Caption, {30, 281, 13, 13}, "Z1"},
    Control{"Label10", Kind::Caption, {80, 280, 13, 13}, "Z2"},
    Control{"Label11", Kind::Caption, {128, 280, 31, 13}, "Z1/Z2"},
    Control{"Label12", Kind::Caption, {136, 33, 99, 13}, "Диаметр колеса, м"},
    Control{"Label13", Kind::Caption, {245, 33, 101, 13}, "Перед. число моста"},
    Control{"Label14", Kind::Caption, {192, 100, 75, 13}, "Скорость км/ч"},
    Control{"Label15", Kind::Caption, {51, 81, 59, 13}, "Выбор КПП"},
    Control{"dvig", Kind::Field, {38, 49, 59, 21}, {}},
    Control{"kpp1", Kind::Field, {38, 116, 121, 21}, {}},
    Control{"kpp2", Kind::Field, {38, 148, 121, 21}, {}},
    Control{"kpp3", Kind::Field, {38, 180, 121, 21}, {}},
    Control{"kpp4", Kind::Field, {38, 212, 121, 21}, {}},
    Control{"kppr", Kind::Field, {38, 244, 121, 21}, {}},
    Control{"z1", Kind::Field, {30, 297, 43, 21}, {}},
    Control{"z2", Kind::Field, {80, 296, 43, 21}, {}},
    Control{"z1_z2", Kind::Field, {128, 296, 43, 21}, {}},
    Control{"koleso", Kind::Field, {136, 49, 75, 21}, {}},
    Control{"most", Kind::Field, {245, 49, 75, 21}, {}},
    Control{"Edit1", Kind::Field, {178, 115, 121, 21}, {}},
    Control{"Edit2", Kind::Field, {178, 147, 121, 21}, {}},
    Control{"Edit3", Kind::Field, {178, 179, 121, 21}, {}},
    Control{"Edit4", Kind::Field, {178, 211, 121, 21}, {}},
    Control{"Edit5", Kind::Field, {178, 243, 121, 21}, {}},
    Control{"Button1", Kind::Button, {192, 289, 121, 25}, "Рассчет"},
    Control{"ComboBox1", Kind::Chooser, {168, 80, 145, 21}, "ГАЗ-53"},
};

// The height of an item in the chooser's open list.
inline constexpr int chooserItemHeight = 13;

// The keyboard's order through the main window's controls.
inline constexpr std::array<std::string_view, 18> mainWindowTabOrder = {
    "dvig", "kpp1", "kpp2", "kpp3", "kpp4", "kppr", "z1", "z2", "z1_z2", "koleso", "most",
    "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Button1", "ComboBox1"};

// What a screen reader calls each control that takes the focus, but the
// button, which its text names: its caption, with the gear where one
// caption heads a column of fields.
struct SpokenName {
    std::string_view control;
    std::string_view spoken;
};
inline constexpr std::array spokenNames = {
    SpokenName{"dvig", "Обороты двигателя"},     SpokenName{"kpp1", "Перед. число КПП, I"},
    SpokenName{"kpp2", "Перед. число КПП, II"},  SpokenName{"kpp3", "Перед. число КПП, III"},
    SpokenName{"kpp4", "Перед. число КПП, IV"},  SpokenName{"kppr", "Перед. число КПП, R"},
    SpokenName{"z1", "Z1"},                      SpokenName{"z2", "Z2"},
    SpokenName{"z1_z2", "Z1/Z2"},                SpokenName{"koleso", "Диаметр колеса, м"},
    SpokenName{"most", "Перед. число моста"},    SpokenName{"Edit1", "Скорость км/ч, I"},
    SpokenName{"Edit2", "Скорость км/ч, II"},    SpokenName{"Edit3", "Скорость км/ч, III"},
    SpokenName{"Edit4", "Скорость км/ч, IV"},    SpokenName{"Edit5", "Скорость км/ч, R"},
    SpokenName{"ComboBox1", "Выбор КПП"},
};
constexpr std::string_view spokenName(std::string_view control)
{
    for (const SpokenName& name : spokenNames)
        if (name.control == control) return name.spoken;
    return {};
}

inline constexpr std::string_view aboutWindowTitle = "О программе";
inline constexpr Rect aboutWindow = {943, 203, 318, 169};
// The memo's lines; the program adds the site's address at the end.
inline constexpr Control aboutMemo = {"Memo1", Kind::Memo, {8, 8, 297, 145},
                                      "Программа для расчета скорости движения \n"
                                      "самоходного устройства в зависимости от \n"
                                      "оборотов двигателя, передаточных чисел КПП, \n"
                                      "дополнительного редуктора, диаметра колеса и \n"
                                      "редуктора заднего моста.\n"
                                      "!!!!!!!!!!!!Дробные значения необходимо вводить через \n"
                                      "точку, если непроавильно считает вводить через \n"
                                      "запятую!!!!!!!!!!!\n"
                                      "КПП можно выбрать из списка.\n"
                                      "Вопросы и предложения на сайт "};

} // namespace velirad::layout
