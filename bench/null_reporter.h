// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/dispatch.h"

// Drops fault reports: the benchmarks run no faulty inputs.
class NullReporter final : public velirad::FaultReporter {
public:
    void report(const std::string&) override {}
};
