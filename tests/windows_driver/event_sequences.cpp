// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows_driver/event_sequences.h"

#include "tests/support/window_model.h"
#include "tests/windows_driver/program_window.h"
#include "win/control_ids.h"
#include "win/platform/wide_text.h"
#include "window_rules/window_layout.h"

#include <windows.h>

#include <string_view>

namespace ids = controls;
namespace model = velirad::window_model;
using model::Failure;
using model::UserEvent;

namespace {

// The Windows program's strings for the model.
struct WideText {
    using String = std::wstring;
    static std::wstring fromUtf8(std::string_view text) { return wide_text::toWide(text); }
    static std::string toUtf8(const std::wstring& text) { return wide_text::toUtf8(text); }
    static std::wstring fromUtf16(std::u16string_view text) { return wide_text::fromU16(std::u16string(text)); }
    static std::u16string toUtf16(const std::wstring& text) { return wide_text::toU16(text); }
};
using WindowModel = model::WindowModel<WideText>;

// The fields and the chooser's box are the platform's edit box: an arrow
// without Shift moves the caret one character from where it is, dropping
// the selection.
constexpr model::Conventions editBox{false};

int controlId(int control) { return ids::controlId(model::controlName(control)); }

HWND boxWindow(const ProgramWindow& program, int control)
{
    return control == model::chooser ? program.chooserBox() : program.control(controlId(control));
}

// Sends the event to the program and to the model.
void apply(ProgramWindow& program, WindowModel& window, const UserEvent& event)
{
    window.startEvent();
    const int focus = window.focus;
    switch (event.kind) {
    case UserEvent::OpenList:
        if (focus != model::chooser || window.listOpen) break;
        if (event.opener == UserEvent::Opener::AltDown) program.keyWith(VK_MENU, VK_DOWN);
        else program.key(VK_F4);
        waitFor([&] { return program.shownWindow(ids::chooserListClass) != nullptr; }, 2000);
        window.openList(false);
        break;
    case UserEvent::ReturnInList:
    case UserEvent::EscapeInList:
        if (!window.listOpen) break;
        program.key(event.kind == UserEvent::ReturnInList ? VK_RETURN : VK_ESCAPE);
        waitFor([&] { return program.shownWindow(ids::chooserListClass) == nullptr; }, 2000);
        window.closeList();
        break;
    case UserEvent::Tab:
    case UserEvent::BackTab: {
        const int step = event.kind == UserEvent::Tab ? 1 : -1;
        program.key(VK_TAB, step < 0);
        if (window.listOpen) window.tabFromList(step);
        else window.tab(step);
        break;
    }
    case UserEvent::Type: {
        const std::wstring typed = WideText::fromUtf16(event.text);
        // On the button only a space does something: it presses it.
        if (focus != model::button) program.type(typed);
        else if (typed == L" ") program.key(VK_SPACE);
        window.type(typed);
        break;
    }
    case UserEvent::Backspace:
        if (focus == model::button) break;
        program.key(VK_BACK);
        window.backspace();
        break;
    case UserEvent::Delete:
        if (focus == model::button) break;
        program.key(VK_DELETE);
        window.del();
        break;
    case UserEvent::Move: {
        // Arrows on the button would move the focus, not a caret.
        if (focus == model::button) break;
        static constexpr WORD keys[] = {VK_HOME, VK_LEFT, VK_RIGHT, VK_END};
        program.key(keys[static_cast<int>(event.move)], event.shift);
        window.move(event.move, event.shift);
        break;
    }
    case UserEvent::Arrow:
        if (focus != model::chooser) break;
        program.key(event.down ? VK_DOWN : VK_UP);
        window.step(event.down);
        break;
    case UserEvent::ClickButton1:
        SendMessageW(program.control(ids::button1), BM_CLICK, 0, 0);
        program.settle();
        window.clickButton1();
        break;
    case UserEvent::About:
        if (HWND about = program.openAbout()) program.closeWindow(about);
        break;
    default: // the mouse's and the clipboard's events are not sent here
        break;
    }
}

// How the window differs from the model, or nothing. The message boxes
// first: a box has the focus while it is shown.
std::string compare(ProgramWindow& program, WindowModel& window)
{
    const std::string boxes = ProgramWindow::differenceFromReports(program.closeMessageBoxes(50), window.form().reports());
    if (!boxes.empty()) return boxes;
    window.form().clearReports();
    for (int i = 0; i < model::fieldCount; ++i) {
        const std::wstring shown = program.text(controlId(i));
        if (shown != window.box(i).text)
            return std::string(model::controlName(i)) + " shows \"" + wide_text::toUtf8(shown) + "\", the model \""
                + wide_text::toUtf8(window.box(i).text) + "\"";
    }
    if (program.text(ids::comboBox1) != window.box(model::chooser).text)
        return "the chooser shows \"" + wide_text::toUtf8(program.text(ids::comboBox1)) + "\", the model \""
            + wide_text::toUtf8(window.box(model::chooser).text) + "\"";
    if ((program.shownWindow(ids::chooserListClass) != nullptr) != window.listOpen)
        return std::string("the list is ") + (window.listOpen ? "closed" : "open") + ", the model's "
            + (window.listOpen ? "open" : "closed");
    // After a message box the activation comes back to the window a little
    // later, the more so on a loaded machine.
    waitFor([&] { return program.focusedId() == controlId(window.focus); }, 2000);
    if (program.focusedId() != controlId(window.focus))
        return "the focus is on " + std::to_string(program.focusedId()) + ", the model's on "
            + std::string(model::controlName(window.focus));
    for (int control = 0; control < model::controlCount; ++control) {
        if (control == model::button) continue;
        WindowModel::Box& box = window.box(control);
        const auto [start, end] = program.selection(boxWindow(program, control));
        if (window.written[static_cast<std::size_t>(control)]) {
            // The program wrote this box: its caret is the platform's.
            box.anchor = start;
            box.cursor = end;
            continue;
        }
        if (control == window.focus && (start != box.selectionStart() || end != box.selectionEnd()))
            return std::string(model::controlName(control)) + " selects " + std::to_string(start) + ".."
                + std::to_string(end) + ", the model " + std::to_string(box.selectionStart()) + ".."
                + std::to_string(box.selectionEnd());
    }
    return {};
}

} // namespace

std::vector<UserEvent> keyboardEvents(std::uint32_t seed, int count)
{
    return model::randomEvents(seed, count, {false});
}

std::optional<Failure> firstDifference(const std::wstring& path, const std::vector<UserEvent>& events)
{
    ProgramWindow program;
    if (!program.start(path)) return Failure{std::nullopt, program.startFailure()};
    // A user begins with a click into the window, which gives it the
    // display's focus too; without one, Wine, with no window manager, gives
    // the activation back to no window after a message box.
    program.clickIn(program.control(ids::fieldId("dvig")), {5, 5});
    program.focus(program.control(ids::fieldId("dvig")));
    WindowModel window(editBox);
    // The caret as the program starts is the platform's.
    const auto [start, end] = program.selection(program.control(ids::fieldId("dvig")));
    window.box(0).anchor = start;
    window.box(0).cursor = end;
    std::optional<Failure> failure;
    for (std::size_t i = 0; i < events.size() && !failure; ++i) {
        if (window.listOpen && !model::takenByTheOpenList(events[i].kind)) apply(program, window, {UserEvent::EscapeInList});
        apply(program, window, events[i]);
        if (std::string difference = compare(program, window); !difference.empty()) failure = Failure{i, difference};
    }
    program.closeMessageBoxes(50);
    program.close();
    return failure;
}
