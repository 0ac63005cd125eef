// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/handlers/gearbox_presets.h"

namespace velirad {

// Copies the chosen preset's texts gear by gear; a pass that one of these writes sets off
// therefore reads new ratios for earlier gears and old ones for later gears.
void ComboBox1Select(FieldSet& fields, int selectedIndex)
{
    if (selectedIndex < 0 || static_cast<std::size_t>(selectedIndex) >= gearboxPresets.size())
        return;
    const GearboxPreset& preset = gearboxPresets[static_cast<std::size_t>(selectedIndex)];
    for (std::size_t gear = 0; gear < gears.size(); ++gear)
        fields.setText(gears[gear].ratioField, preset.ratios[gear]);
}

} // namespace velirad
