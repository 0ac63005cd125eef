// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fields/field_set.h"
#include "win/chooser/chooser_classes.h"

#include <string_view>

// The identifiers of the Windows windows' controls, which the program gives
// them and its driver finds them by. The chooser's box has 1001, the id of
// a drop-down combo box's own edit control; the others stay clear of it.
namespace controls {

inline constexpr int firstField = 100; // + the field's place in fieldStartupTexts
inline constexpr int button1 = 200;
inline constexpr int comboBox1 = 300;
inline constexpr int firstCaption = 400;
inline constexpr int aboutItem = 500;
inline constexpr int memo1 = 600;
inline constexpr int comboBoxEdit = chooser_classes::boxId;

inline int fieldId(std::string_view name) { return firstField + static_cast<int>(velirad::fieldIndex(name)); }
// A field's, the button's or the chooser's id, by its name in the layout:
// how the driver (tests/windows_driver/) finds the controls the layout
// table names; the program itself creates them by their own ids.
inline int controlId(std::string_view name)
{
    return name == "Button1" ? button1 : name == "ComboBox1" ? comboBox1 : fieldId(name);
}

inline constexpr const wchar_t* mainWindowClass = L"TForm1";
inline constexpr const wchar_t* aboutWindowClass = L"TForm2";
inline constexpr const wchar_t* chooserListClass = chooser_classes::list;
// The mutex a running program holds; packaging/windows/velirad.nsi names it too.
inline constexpr const wchar_t* runningMutex = L"Local\\Velirad.Running";

} // namespace controls
