// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace velirad {

// The three arithmetic faults a calculation pass can meet. Each ends the pass
// that meets it; the event dispatch reports it and the program goes on.
enum class FaultKind { DivisionByZero, InvalidOperation, Overflow };

class ArithmeticFault : public std::runtime_error {
public:
    explicit ArithmeticFault(FaultKind kind);
    FaultKind kind() const noexcept { return kind_; }

private:
    FaultKind kind_;
};

const char* faultMessage(FaultKind kind) noexcept;

} // namespace velirad
