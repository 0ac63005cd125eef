// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/windows_driver/driver_session.h"

#include <string>

// The driver's cases, by family; each returns what failed, or nothing. They
// run in the table's order on one start of the program, each from where
// the one before left the window.

// The main window's passes and fault boxes (form_cases.cpp).
std::string startupTexts(Session& session);
std::string oneClick(Session& session);
std::string typedInEveryField(Session& session);
std::string kpp3FaultBoxes(Session& session);
std::string unpairedHalves(Session& session);
std::string returnOnTheButton(Session& session);

// A field's own editing: clipboard, undo, clicks, what a screen reader reads (field_cases.cpp).
std::string fieldEditing(Session& session);

// The chooser (chooser_cases.cpp).
std::string chooserPaths(Session& session);
std::string chooserLeavingTheOpenList(Session& session);
std::string chooserPicksInTheOpenList(Session& session);

// The windows themselves: the About window, Tab order, resizing, the
// manifest, dots per inch (window_cases.cpp).
std::string aboutTwice(Session& session);
std::string tabOrder(Session& session);
std::string resizing(Session& session);
std::string manifest(Session& session);
std::string dpiChanges(Session& session);
