// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window classes of the gearbox chooser and the id of its box, which
// the driver (tests/windows_driver/) finds them by.
namespace chooser_classes {

inline constexpr const wchar_t* chooser = L"VeliradChooser";
// The open list, a pop-up window shown while the list is open.
inline constexpr const wchar_t* list = L"VeliradChooserList";
// The id of a drop-down combo box's own edit control, which the box takes.
inline constexpr int boxId = 1001;

} // namespace chooser_classes
