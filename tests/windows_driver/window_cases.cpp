// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows themselves: the About window, Tab order, resizing,
// the manifest and the controls it loads, and changes of dots per inch.
#include "tests/windows_driver/driver_cases.h"

#include "tests/windows_driver/dots_per_inch.h"
#include "tests/windows_driver/manifest_check.h"
#include "win/control_ids.h"
#include "window_rules/window_layout.h"

#include <windows.h>

#include <string>

namespace ids = controls;
namespace layout = velirad::layout;

// Returns the first difference found, or an empty string if the case holds. The second round shows
// that a closed About window leaves the main window able to open it again.
std::string aboutTwice(Session& session)
{
    for (int time = 0; time < 2; ++time) {
        HWND about = session.program.openAbout();
        if (!about) return "the About window did not show";
        // While the About window shows, its owner must be disabled; once it has closed, the check
        // at the end of the round wants the owner enabled again.
        if (IsWindowEnabled(session.program.form())) return "the main window takes input under the About window";
        HWND memo = GetDlgItem(about, ids::memo1);
        if (IsWindowEnabled(memo)) return "the memo is enabled";
        if ((GetWindowLongW(memo, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)) != 0) return "the memo has scroll bars";
        session.program.closeWindow(about);
        // A handle whose window has been destroyed also counts as not visible, so this holds
        // whether closing hides the window or destroys it.
        if (IsWindowVisible(about) || !IsWindowEnabled(session.program.form())) return "the About window did not close";
    }
    return {};
}

std::string tabOrder(Session& session)
{
    // The walk starts at entry 0 of the order, so the first Tab must reach entry 1.
    session.program.focus(session.program.control(ids::fieldId("dvig")));
    for (std::size_t step = 1; step <= layout::mainWindowTabOrder.size(); ++step) {
        session.program.key(VK_TAB);
        // The remainder closes the circle: with 18 entries, steps 1 to 17 would expect entries 1
        // to 17 and step 18 entry 0 again.
        const std::string_view expected = layout::mainWindowTabOrder[step % layout::mainWindowTabOrder.size()];
        const int id = ids::controlId(expected);
        if (session.program.focusedId() != id)
            return "Tab " + std::to_string(step) + " went to control " + std::to_string(session.program.focusedId())
                + ", not " + std::string(expected);
        // focusedId() gives the chooser's id when its box has the focus, but the selection has to
        // be asked of the box's own window.
        HWND focused = id == ids::comboBox1 ? session.program.chooserBox() : session.program.control(id);
        const auto [start, end] = session.program.selection(focused);
        if (id != ids::button1 && (start != 0 || end != session.program.text(id).size()))
            return std::string(expected) + ": the whole text is not selected";
    }
    // The loop ended on entry 0, so one step back must wrap to the last entry, the chooser.
    session.program.key(VK_TAB, true);
    if (session.program.focusedId() != ids::comboBox1) return "Shift+Tab did not go back";
    return {};
}

std::string resizing(Session& session)
{
    RECT before{}, after{};
    GetWindowRect(session.program.control(ids::button1), &before);
    HWND form = session.program.form();
    RECT frame{};
    GetWindowRect(form, &frame);
    // SWP_NOMOVE keeps the frame's corner in place, so the frame read before the resize also
    // serves for the position after it.
    SetWindowPos(form, nullptr, 0, 0, 700, 600, SWP_NOMOVE | SWP_NOZORDER);
    session.program.settle();
    GetWindowRect(session.program.control(ids::button1), &after);
    if (before.right - before.left != after.right - after.left || before.left - frame.left != after.left - frame.left)
        return "the button moved or changed its size";
    return {};
}

std::string manifest(Session& session)
{
    // The program's file is examined first, then the controls its running process has loaded.
    if (std::string difference = manifestDifference(session.path); !difference.empty()) return difference;
    return commonControlsDifference(session.program.process());
}

std::string dpiChanges(Session& session)
{
    // The layout is checked before any change, so that a difference already there is not laid to
    // the change. The session must therefore start at 96 dpi.
    if (std::string difference = mainWindowLayoutDifference(session.program, 96); !difference.empty())
        return difference + " at 96 dpi, before any change";
    return dpiChangeDifference(session.program);
}
