// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fields/field_set.h"

#include <stdexcept>

namespace velirad {

// Names are compared exactly, case included, in table order; the position found also selects the
// field's entry in ReadMemo.
std::size_t fieldIndex(std::string_view name)
{
    for (std::size_t i = 0; i < fieldStartupTexts.size(); ++i)
        if (fieldStartupTexts[i].name == name) return i;
    throw std::out_of_range("no field named " + std::string(name));
}

} // namespace velirad
