// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/arithmetic/arithmetic_fault.h"

namespace velirad {

const char* faultMessage(FaultKind kind) noexcept
{
    switch (kind) {
    case FaultKind::DivisionByZero: return "Floating point division by zero";
    case FaultKind::InvalidOperation: return "Invalid floating point operation";
    case FaultKind::Overflow: return "Floating point overflow";
    }
    // Each enumerator returns above, so only a value outside the enumeration gets here, and it
    // reads as an invalid operation.
    return "Invalid floating point operation";
}

// The base class keeps its own copy of the text, which what() later hands to the event dispatch.
ArithmeticFault::ArithmeticFault(FaultKind kind)
    : std::runtime_error(faultMessage(kind)), kind_(kind)
{
}

} // namespace velirad
