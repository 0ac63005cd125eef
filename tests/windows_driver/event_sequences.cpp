// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows_driver/event_sequences.h"

#include "calc/handlers/gearbox_presets.h"
#include "tests/support/line_edit_model.h"
#include "tests/support/memory_form.h"
#include "win/control_ids.h"
#include "tests/windows_driver/program_window.h"
#include "win/platform/wide_text.h"
#include "window_rules/chooser_rules.h"
#include "window_rules/window_layout.h"

#include <windows.h>

#include <array>
#include <random>

namespace ids = velirad::controls;
namespace layout = velirad::layout;

namespace {

// The fields and the chooser's box, as the platform's edit box: an arrow
// without Shift moves the caret one character from where it is, dropping
// the selection.
using BoxModel = velirad::LineEditModel<std::wstring>;

constexpr std::size_t controlCount = layout::mainWindowTabOrder.size();
constexpr std::size_t button = 16;
constexpr std::size_t chooser = 17;

int controlId(std::size_t control) { return ids::controlId(layout::mainWindowTabOrder[control]); }

// The window as the rules say it must be.
class WindowModel {
public:
    WindowModel()
    {
        BoxModel::arrowsCollapseToEdge = false;
        for (std::size_t i = 0; i < button; ++i) boxes_[i].text = toWide(form_.text(layout::mainWindowTabOrder[i]));
        boxes_[chooser].text = toWide(layout::mainWindowControls.back().text);
        for (const auto& preset : velirad::gearboxPresets) items_.push_back(toU16(toWide(preset.name)));
    }

    std::size_t focus = 0;
    // The chooser's list is open: typing, Backspace and the arrows act on
    // the box as in the closed one, Tab closes it and moves on.
    bool listOpen = false;
    BoxModel& box(std::size_t control) { return boxes_[control]; }
    velirad::MemoryForm& form() { return form_; }
    // Boxes the program wrote this event, whose caret the model takes from the window.
    std::array<bool, controlCount> written{};

    void apply(const UserEvent& event)
    {
        written = {};
        switch (event.kind) {
        case UserEvent::OpenList:
            if (focus == chooser) listOpen = true;
            break;
        case UserEvent::ReturnInList:
        case UserEvent::EscapeInList:
            listOpen = false; // picks nothing
            break;
        case UserEvent::Tab:
        case UserEvent::BackTab:
            listOpen = false;
            focus = (focus + (event.kind == UserEvent::Tab ? 1 : controlCount - 1)) % controlCount;
            if (focus != button) boxes_[focus].selectAll();
            break;
        case UserEvent::Type:
            if (focus == button) return;
            if (focus == chooser) return typeInChooser(event.character);
            boxes_[focus].insert(std::wstring(1, event.character));
            userEdit();
            break;
        case UserEvent::Backspace:
            if (focus == button) return;
            if (focus == chooser) selected_ = velirad::chooser::selectedAfterBackspace;
            boxes_[focus].backspace();
            if (focus != chooser) userEdit();
            break;
        case UserEvent::Delete:
            if (focus == button) return;
            boxes_[focus].del();
            if (focus != chooser) userEdit();
            break;
        case UserEvent::Move: {
            if (focus == button) return;
            BoxModel& moved = boxes_[focus];
            switch (event.move) {
            case UserEvent::Caret::Home: moved.moveTo(0, event.shift); break;
            case UserEvent::Caret::Left: moved.left(event.shift); break;
            case UserEvent::Caret::Right: moved.right(event.shift); break;
            case UserEvent::Caret::End: moved.moveTo(moved.text.size(), event.shift); break;
            }
            break;
        }
        case UserEvent::Arrow: {
            if (focus != chooser) return;
            const int item = velirad::chooser::stepTarget(selected_, event.down ? 1 : -1, static_cast<int>(items_.size()));
            if (item >= 0) pick(item);
            break;
        }
        case UserEvent::ClickButton1:
            focus = button;
            form_.clickButton1();
            syncFields();
            break;
        case UserEvent::About:
            break;
        }
    }

private:
    void typeInChooser(wchar_t c)
    {
        BoxModel& box = boxes_[chooser];
        std::vector<std::u16string_view> items(items_.begin(), items_.end());
        const std::u16string text = toU16(box.text);
        const char16_t typed[] = {static_cast<char16_t>(c), 0};
        const auto completion = velirad::chooser::complete(text, box.hasSelection(), box.selectionStart(), typed, items);
        if (!completion) return box.insert(std::wstring(1, c));
        box.text = fromU16(completion->text);
        box.select(completion->selectionStart, completion->selectionLength);
        if (completion->item == selected_) return;
        selected_ = completion->item;
        form_.selectGearbox(selected_);
        syncFields();
    }
    void pick(int item)
    {
        selected_ = item;
        BoxModel& box = boxes_[chooser];
        box.text = fromU16(items_[static_cast<std::size_t>(item)]);
        box.selectAll();
        form_.selectGearbox(item);
        syncFields();
    }
    void userEdit()
    {
        form_.edit(layout::mainWindowTabOrder[focus], toUtf8(boxes_[focus].text));
        syncFields();
    }
    void syncFields()
    {
        for (std::size_t i = 0; i < button; ++i) {
            const std::wstring text = toWide(form_.text(layout::mainWindowTabOrder[i]));
            if (text == boxes_[i].text) continue;
            boxes_[i].text = text;
            written[i] = true;
        }
    }

    velirad::MemoryForm form_;
    std::array<BoxModel, controlCount> boxes_{};
    std::vector<std::u16string> items_;
    int selected_ = -1;
};

HWND boxWindow(const ProgramWindow& program, std::size_t control)
{
    return control == chooser ? program.chooserBox() : program.control(controlId(control));
}

// Whether the open list takes the event; the others close it first, with Escape.
bool takenByTheOpenList(UserEvent::Kind kind)
{
    switch (kind) {
    case UserEvent::Tab:
    case UserEvent::BackTab:
    case UserEvent::Type:
    case UserEvent::Backspace:
    case UserEvent::Arrow:
    case UserEvent::OpenList:
    case UserEvent::ReturnInList:
    case UserEvent::EscapeInList: return true;
    default: return false;
    }
}

void send(ProgramWindow& program, const UserEvent& event, std::size_t focus, bool listOpen)
{
    switch (event.kind) {
    case UserEvent::OpenList:
        if (focus != chooser || listOpen) break;
        if (event.down) program.keyWith(VK_MENU, VK_DOWN);
        else program.key(VK_F4);
        waitFor([&] { return program.shownWindow(L"ComboLBox") != nullptr; }, 2000);
        break;
    case UserEvent::ReturnInList:
    case UserEvent::EscapeInList:
        if (!listOpen) break;
        program.key(event.kind == UserEvent::ReturnInList ? VK_RETURN : VK_ESCAPE);
        waitFor([&] { return program.shownWindow(L"ComboLBox") == nullptr; }, 2000);
        break;
    case UserEvent::Tab: program.key(VK_TAB); break;
    case UserEvent::BackTab: program.key(VK_TAB, true); break;
    case UserEvent::Type:
        if (focus != button) program.type(std::wstring(1, event.character));
        break;
    case UserEvent::Backspace:
        if (focus != button) program.key(VK_BACK);
        break;
    case UserEvent::Delete:
        if (focus != button) program.key(VK_DELETE);
        break;
    case UserEvent::Move: {
        // Arrows on the button would move the focus, not a caret.
        if (focus == button) break;
        static constexpr WORD keys[] = {VK_HOME, VK_LEFT, VK_RIGHT, VK_END};
        program.key(keys[static_cast<int>(event.move)], event.shift);
        break;
    }
    case UserEvent::Arrow:
        if (focus == chooser) program.key(event.down ? VK_DOWN : VK_UP);
        break;
    case UserEvent::ClickButton1:
        SendMessageW(program.control(ids::button1), BM_CLICK, 0, 0);
        program.settle();
        break;
    case UserEvent::About:
        if (HWND about = program.openAbout()) program.closeWindow(about);
        break;
    }
}

// How the window differs from the model, or nothing. The message boxes
// first: a box has the focus while it is shown.
std::string compare(ProgramWindow& program, WindowModel& model)
{
    const std::string boxes = ProgramWindow::differenceFromReports(program.closeMessageBoxes(50), model.form().reports());
    if (!boxes.empty()) return boxes;
    model.form().clearReports();
    for (std::size_t i = 0; i < button; ++i) {
        const std::wstring shown = program.text(controlId(i));
        if (shown != model.box(i).text)
            return std::string(layout::mainWindowTabOrder[i]) + " shows \"" + toUtf8(shown) + "\", the model \""
                + toUtf8(model.box(i).text) + "\"";
    }
    if (program.text(ids::comboBox1) != model.box(chooser).text)
        return "the chooser shows \"" + toUtf8(program.text(ids::comboBox1)) + "\", the model \""
            + toUtf8(model.box(chooser).text) + "\"";
    if ((program.shownWindow(L"ComboLBox") != nullptr) != model.listOpen)
        return std::string("the list is ") + (model.listOpen ? "closed" : "open") + ", the model's "
            + (model.listOpen ? "open" : "closed");
    // After a message box the activation comes back to the window a little
    // later, the more so on a loaded machine.
    waitFor([&] { return program.focusedId() == controlId(model.focus); }, 2000);
    if (program.focusedId() != controlId(model.focus))
        return "the focus is on " + std::to_string(program.focusedId()) + ", the model's on "
            + std::string(layout::mainWindowTabOrder[model.focus]);
    for (std::size_t control = 0; control < controlCount; ++control) {
        if (control == button) continue;
        BoxModel& box = model.box(control);
        const auto [start, end] = program.selection(boxWindow(program, control));
        if (model.written[control]) {
            // The program wrote this box: its caret is the platform's.
            box.anchor = start;
            box.cursor = end;
            continue;
        }
        if (control == model.focus && (start != box.selectionStart() || end != box.selectionEnd()))
            return std::string(layout::mainWindowTabOrder[control]) + " selects " + std::to_string(start) + ".."
                + std::to_string(end) + ", the model " + std::to_string(box.selectionStart()) + ".."
                + std::to_string(box.selectionEnd());
    }
    return {};
}

} // namespace

std::string UserEvent::describe() const
{
    static const char* const names[] = {"Tab", "Shift+Tab", "type", "Backspace", "Delete", "move", "arrow",
                                        "click Button1", "About window", "open the list", "Return in the list",
                                        "Escape in the list"};
    static const char* const moves[] = {"Home", "Left", "Right", "End"};
    std::string line = names[kind];
    if (kind == Move) line += std::string(" ") + moves[static_cast<int>(move)] + (shift ? " (Shift)" : "");
    if (kind == Arrow) line += down ? " down" : " up";
    if (kind == OpenList) line += down ? " by Alt+Down" : " by F4";
    if (kind == Type) line += " \"" + toUtf8(std::wstring(1, character)) + "\"";
    return line;
}

std::vector<UserEvent> randomEvents(std::uint32_t seed, int count)
{
    std::mt19937 random(seed);
    const std::wstring characters = L"0123456789012345678.,.-eEaгГвВаА 52";
    const auto roll = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<UserEvent> events;
    for (int i = 0; i < count; ++i) {
        UserEvent event;
        // One event in ten opens or leaves the chooser's list.
        if (const int list = roll(20); list < 2) {
            event.kind = list == 0 ? UserEvent::OpenList : roll(2) ? UserEvent::ReturnInList : UserEvent::EscapeInList;
            event.down = roll(2) == 1;
            events.push_back(event);
            continue;
        }
        const int r = roll(100);
        if (r < 10) event.kind = UserEvent::Tab;
        else if (r < 15) event.kind = UserEvent::BackTab;
        else if (r < 55) {
            event.kind = UserEvent::Type;
            event.character = characters[static_cast<std::size_t>(roll(static_cast<int>(characters.size())))];
        } else if (r < 63) event.kind = UserEvent::Backspace;
        else if (r < 67) event.kind = UserEvent::Delete;
        else if (r < 80) {
            event.kind = UserEvent::Move;
            event.move = static_cast<UserEvent::Caret>(roll(4));
            event.shift = roll(2) == 1;
        } else if (r < 92) {
            event.kind = UserEvent::Arrow;
            event.down = roll(2) == 1;
        } else if (r < 97) event.kind = UserEvent::ClickButton1;
        else event.kind = UserEvent::About;
        events.push_back(event);
    }
    return events;
}

std::optional<SequenceFailure> firstDifference(const std::wstring& path, const std::vector<UserEvent>& events)
{
    ProgramWindow program;
    if (!program.start(path)) return SequenceFailure{std::nullopt, program.startFailure()};
    // A user begins with a click into the window, which gives it the
    // display's focus too; without one, Wine, with no window manager, gives
    // the activation back to no window after a message box.
    program.clickIn(program.control(ids::fieldId("dvig")), {5, 5});
    program.focus(program.control(ids::fieldId("dvig")));
    WindowModel model;
    // The caret as the program starts is the platform's.
    const auto [start, end] = program.selection(program.control(ids::fieldId("dvig")));
    model.box(0).anchor = start;
    model.box(0).cursor = end;
    std::optional<SequenceFailure> failure;
    for (std::size_t i = 0; i < events.size() && !failure; ++i) {
        if (model.listOpen && !takenByTheOpenList(events[i].kind)) {
            const UserEvent escape{UserEvent::EscapeInList};
            send(program, escape, model.focus, true);
            model.apply(escape);
        }
        send(program, events[i], model.focus, model.listOpen);
        model.apply(events[i]);
        if (std::string difference = compare(program, model); !difference.empty()) failure = SequenceFailure{i, difference};
    }
    program.closeMessageBoxes(50);
    program.close();
    return failure;
}

std::vector<UserEvent> shortest(const std::wstring& program, std::vector<UserEvent> events, int tries)
{
    for (std::size_t i = 0; i < events.size() && tries > 0;) {
        std::vector<UserEvent> fewer = events;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        --tries;
        if (const auto failure = firstDifference(program, fewer)) {
            if (!failure->event) break;
            fewer.resize(*failure->event + 1);
            events = fewer;
        } else {
            ++i;
        }
    }
    return events;
}
