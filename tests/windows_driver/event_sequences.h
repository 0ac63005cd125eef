// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/user_events.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Random sequences of what a user does with the keyboard, sent to the
// Windows program and to the model of its window that both programs' tests
// share (tests/support/window_model.h), with the edit box's conventions.

// The keyboard's events of the shared sequences.
std::vector<velirad::window_model::UserEvent> keyboardEvents(std::uint32_t seed, int count);

// Runs the events against a fresh start of the program; the first failure.
std::optional<velirad::window_model::Failure> firstDifference(const std::wstring& program,
                                                              const std::vector<velirad::window_model::UserEvent>& events);
