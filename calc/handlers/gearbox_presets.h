// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fields/field_set.h"
#include "calc/handlers/gears.h"

#include <array>
#include <string_view>

namespace velirad {

// A production gearbox: its name as the chooser lists it and its ratios of
// gears I to IV and reverse, as texts written to the fields unchanged.
struct GearboxPreset {
    std::string_view name;
    std::array<std::string_view, gears.size()> ratios;
};

inline constexpr std::array<GearboxPreset, 4> gearboxPresets = {{
    {"ГАЗ-53", {"6.55", "3.09", "1.71", "1", "7.77"}},
    {"ГАЗ-69 ГАЗ-21", {"3.115", "1.772", "1", "1", "3.738"}},
    {"ГАЗ-52", {"6.39", "3.09", "1.68", "1", "7.8"}},
    {"ВАЗ 2101", {"3.753", "2.303", "1.493", "1", "3.867"}},
}};

// Loads the ratios of the chooser's selected gearbox into kpp1..kppr, in that
// order; each write that changes a text runs its pass before the next write.
// An index outside the table (-1: nothing selected) writes nothing.
void ComboBox1Select(FieldSet& fields, int selectedIndex);

} // namespace velirad
