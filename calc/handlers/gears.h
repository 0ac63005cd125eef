// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fields/field_set.h"

#include <array>
#include <string_view>

namespace velirad {

// The gears I to IV and reverse, each with the field of its ratio and the
// field of its speed, in the order the pass works them out and a gearbox's
// ratios are loaded.
struct Gear {
    std::string_view ratioField;
    std::string_view speedField;
};

inline constexpr std::array<Gear, 5> gears = {{
    {field::kpp1, field::Edit1},
    {field::kpp2, field::Edit2},
    {field::kpp3, field::Edit3},
    {field::kpp4, field::Edit4},
    {field::kppr, field::Edit5},
}};

} // namespace velirad
