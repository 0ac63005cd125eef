// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fields/field_set.h"

namespace velirad {

// One calculation pass: reads the fields, writes the reducer ratio Z1/Z2 and
// the speeds in km/h of gears I to IV and reverse. Throws ArithmeticFault; the
// fields written before the fault keep their new texts.
void Button1Click(FieldSet& fields);

} // namespace velirad
