// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

class ChooserList;
class GearboxChooser;

// What screen readers are told of the gearbox chooser, as of the system's
// drop-down combo box: a combo box named by its caption whose value is the
// box's text, collapsed or expanded, with three children: the box (the
// field's own object), the arrow (a button "Открыть" or "Закрыть" whose
// action opens or closes the list) and the list, whose items are the
// gearboxes, the marked one selected. The objects read the windows each
// time they are asked, and a reader that keeps one after its window has
// gone is told so. The answers are 0 where the platform's accessibility
// library cannot be loaded.
namespace chooser_accessible {

LRESULT answerForChooser(GearboxChooser& chooser, WPARAM wParam);
LRESULT answerForList(const ChooserList& list, WPARAM wParam);

} // namespace chooser_accessible
