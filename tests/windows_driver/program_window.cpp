// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows_driver/program_window.h"

#include "win/control_ids.h"
#include "win/platform/wide_text.h"

namespace {

// Milliseconds with fractions, from the performance counter; only differences between two calls
// have a meaning. The frequency is asked once: at 10,000,000 ticks a second, perMillisecond is
// 10,000 and 25,000 ticks are 2.5 ms.
double now()
{
    static const double perMillisecond = [] {
        LARGE_INTEGER frequency{};
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / perMillisecond;
}

// Carries shownWindow's question through EnumWindows to findWindow and the answer back; `found`
// stays null if no window matches.
struct Search {
    DWORD process;
    const wchar_t* className;
    HWND found = nullptr;
};

BOOL CALLBACK findWindow(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    // Process, visibility and class must all match, so windows of another running copy are passed
    // over. Returning FALSE ends the enumeration at the first match.
    if (process == search->process && IsWindowVisible(window) && std::wstring(className) == search->className) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// For a Unicode character the key is 0 and `scan` holds the UTF-16 unit; for a real key both the
// virtual key and its scan code are given.
INPUT keyInput(WORD virtualKey, WORD scan, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    return input;
}

} // namespace

bool ProgramWindow::start(const std::wstring& path)
{
    // Under Wine on a loaded machine a start has taken over 20 s.
    constexpr int deadline = 60000;
    // Taken before the launch, so startMilliseconds_ covers process creation, the window with its
    // controls, and the first answered message.
    const double started = now();
    startFailure_.clear();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The quotes keep a path with spaces as one argument. CreateProcessW may write to the command
    // line, so it gets a buffer of its own.
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_)) {
        startFailure_ = "the program could not be launched (Windows error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    WaitForInputIdle(process_.hProcess, deadline);
    // The window exists before its controls.
    const bool shown = waitFor([this] {
        form_ = shownWindow(controls::mainWindowClass);
        // An ended process also stops the wait, so a crash at the start is reported at once and
        // not after 60 s. The `&& form_` after the wait then tells whether a window was found.
        return (form_ && control(controls::comboBox1) && control(controls::firstCaption))
            || WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
    }, deadline) && form_;
    DWORD_PTR result = 0;
    // The program answers WM_NULL only once its thread handles messages, so the time measured runs
    // until it responds, not just until it shows.
    if (shown) SendMessageTimeoutW(form_, WM_NULL, 0, 0, SMTO_NORMAL, deadline, &result);
    startMilliseconds_ = now() - started;
    DWORD code = 0;
    // Tells a program that ended early from one that still runs without a window, for the message
    // in startFailure_.
    if (!shown && GetExitCodeProcess(process_.hProcess, &code) && code != STILL_ACTIVE)
        startFailure_ = "the program was launched and ended with exit code " + std::to_string(code) + " before its window showed";
    else if (!shown)
        startFailure_ = "the program was launched and showed no window in " + std::to_string(deadline / 1000) + " s";
    return shown;
}

// Times one character from its sending until the box's text length changes. The box must already
// have the focus, as SendInput goes to the focused window. The character has to change the length:
// one that replaces a single selected character would be waited for until the limit of ten
// minutes.
double ProgramWindow::timedCharacterIn(HWND box, wchar_t c) const
{
    constexpr double limit = 600000;
    const auto length = [box] {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(box, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, static_cast<UINT>(limit), &result);
        return result;
    };
    const DWORD_PTR before = length();
    INPUT inputs[] = {keyInput(0, c, KEYEVENTF_UNICODE), keyInput(0, c, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)};
    const double started = now();
    SendInput(2, inputs, sizeof(INPUT));
    // Polls without sleeping, since a pause would be added to the time measured.
    while (length() == before && now() - started < limit) {}
    return now() - started;
}

HWND ProgramWindow::chooserBox() const
{
    return GetDlgItem(control(controls::comboBox1), controls::comboBoxEdit);
}

// Asks for the length, then the text, with a timeout on each so that a hung program does not hang
// the driver. For "12,5" the length is 4, the buffer 5 with its closing zero, and the result is
// cut back to the 4 characters copied.
std::wstring ProgramWindow::text(int id) const
{
    HWND window = control(id);
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                        &copied);
    text.resize(copied);
    return text;
}

void ProgramWindow::settle() const
{
    // A message sent to the program is handled before its input, inside
    // the call that then takes the input: one answer may come before the
    // input is handled. It waits until the program is idle, then asks a few
    // times more, letting it run between the questions.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(form_, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
    WaitForInputIdle(process_.hProcess, 5000);
    for (int question = 0; question < 3; ++question) {
        Sleep(1);
        SendMessageTimeoutW(form_, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
    }
}

void ProgramWindow::focusWithTextSelected(HWND control, std::size_t from) const
{
    focus(control);
    // An end of -1 means the end of the text: from 0 selects everything, from 2 all but the first
    // two characters. It follows focus(), so this selection is the last one made.
    SendMessageW(control, EM_SETSEL, from, -1);
}

void ProgramWindow::focus(HWND control) const
{
    // A click does not reliably move the focus under Wine: the driver's
    // thread joins the program's input for the call.
    const DWORD mine = GetCurrentThreadId();
    // SetFocus works only on windows of the caller's own input queue. The queues are parted again
    // before settle(), so the program handles what follows on its own.
    AttachThreadInput(mine, process_.dwThreadId, TRUE);
    SetForegroundWindow(form_);
    SetFocus(control);
    AttachThreadInput(mine, process_.dwThreadId, FALSE);
    settle();
}

int ProgramWindow::focusedId() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(process_.dwThreadId, &info) || !info.hwndFocus) return -1;
    const int id = GetDlgCtrlID(info.hwndFocus);
    // The focus in a drop-down box is on its inner edit control; its parent's id is given instead,
    // so callers see the id of the box itself.
    return id == controls::comboBoxEdit ? GetDlgCtrlID(GetParent(info.hwndFocus)) : id;
}

// Sends characters as Unicode input, independent of the keyboard layout, and settles after each,
// so one is handled before the next is sent.
void ProgramWindow::type(const std::wstring& characters) const
{
    for (wchar_t c : characters) {
        INPUT inputs[] = {keyInput(0, c, KEYEVENTF_UNICODE), keyInput(0, c, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)};
        SendInput(2, inputs, sizeof(INPUT));
        settle();
    }
}

void ProgramWindow::key(WORD virtualKey, bool shift) const
{
    if (shift) {
        keyWith(VK_SHIFT, virtualKey);
        return;
    }
    keyWith(0, virtualKey);
}

// A modifier of 0 means none. With Shift and Tab, four inputs go out: Shift down, Tab down, Tab
// up, Shift up. They are sent in one call, so no other input can come between them and Shift is
// not left pressed.
void ProgramWindow::keyWith(WORD modifier, WORD virtualKey) const
{
    // With the scan codes a keyboard sends.
    const auto scan = [](WORD key) { return static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)); };
    // These keys share their scan codes with the numeric keypad; the extended flag marks them as
    // the separate block.
    const bool arrowBlock = virtualKey == VK_UP || virtualKey == VK_DOWN || virtualKey == VK_LEFT
        || virtualKey == VK_RIGHT || virtualKey == VK_HOME || virtualKey == VK_END || virtualKey == VK_INSERT
        || virtualKey == VK_DELETE;
    const DWORD extended = arrowBlock ? KEYEVENTF_EXTENDEDKEY : 0;
    std::vector<INPUT> inputs;
    if (modifier) inputs.push_back(keyInput(modifier, scan(modifier), 0));
    inputs.push_back(keyInput(virtualKey, scan(virtualKey), extended));
    inputs.push_back(keyInput(virtualKey, scan(virtualKey), extended | KEYEVENTF_KEYUP));
    if (modifier) inputs.push_back(keyInput(modifier, scan(modifier), KEYEVENTF_KEYUP));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    settle();
}

namespace {

// The pointer's moves to a point of the screen, as absolute input.
INPUT pointerAt(POINT at)
{
    // Absolute input runs from 0 to 65535 across the primary screen, whatever its size. At a width
    // of 1920, x = 0 gives 0, x = 960 gives 32785 and x = 1919 gives 65535.
    const auto absolute = [](LONG value, int metric) {
        return static_cast<LONG>((value * 65535 + GetSystemMetrics(metric) / 2) / (GetSystemMetrics(metric) - 1));
    };
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = absolute(at.x, SM_CXSCREEN);
    input.mi.dy = absolute(at.y, SM_CYSCREEN);
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    return input;
}

} // namespace

void ProgramWindow::click(POINT at) const
{
    // Move, press and release each carry the same position, so the button goes down and up at that
    // point.
    INPUT inputs[3] = {pointerAt(at), pointerAt(at), pointerAt(at)};
    inputs[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    SendInput(3, inputs, sizeof(INPUT));
    settle();
}

void ProgramWindow::pointAt(HWND control, POINT at) const
{
    // `at` comes in the control's client coordinates and is turned into screen coordinates in the
    // method's own copy.
    ClientToScreen(control, &at);
    INPUT input = pointerAt(at);
    SendInput(1, &input, sizeof(INPUT));
    settle();
}

void ProgramWindow::clickIn(HWND control, POINT at) const
{
    ClientToScreen(control, &at);
    click(at);
}

// Searches afresh at each call and keeps nothing, so it can be polled in waitFor until a window
// appears; null until then.
HWND ProgramWindow::shownWindow(const wchar_t* className) const
{
    Search search{process_.dwProcessId, className};
    EnumWindows(findWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::pair<std::size_t, std::size_t> ProgramWindow::selection(HWND box) const
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(box, EM_GETSEL, 0, 0, SMTO_NORMAL, 5000, &result);
    // The start is in the low word and the end in the high one: 0x00050002 is a selection from 2
    // to 5.
    return {LOWORD(result), HIWORD(result)};
}

// Closes boxes until none comes, and returns them in the order they appeared. `firstWait` is how
// long the first may take, in milliseconds; an empty result means none came. After the last box it
// waits one more second for a follower.
std::vector<ProgramWindow::Box> ProgramWindow::closeMessageBoxes(int firstWait) const
{
    std::vector<Box> boxes;
    for (;;) {
        HWND box = nullptr;
        // The next box of a nested pass comes as soon as the last one closes.
        const int wait = boxes.empty() ? firstWait : 1000;
        if (!waitFor([&] { return (box = shownWindow(L"#32770")) != nullptr; }, wait)) return boxes;
        Box seen;
        wchar_t buffer[512] = {};
        GetWindowTextW(box, buffer, 512);
        seen.title = buffer;
        // The box's text is its static control of id 0xFFFF; the icon is a
        // static control of id 0x14 on Windows, 0x440 under Wine.
        GetDlgItemTextW(box, 0xFFFF, buffer, 512);
        seen.text = buffer;
        seen.errorIcon = GetDlgItem(box, 0x14) != nullptr || GetDlgItem(box, 0x440) != nullptr;
        boxes.push_back(seen);
        // Posted, not sent, so the driver does not wait inside a program that opens its next box
        // while handling this one.
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        // Without this wait the next round could find the same box again and record it twice.
        waitFor([box] { return !IsWindow(box) || !IsWindowVisible(box); }, 5000);
    }
}

HWND ProgramWindow::openAbout() const
{
    // Posted, so the call returns even if the program keeps running inside the command while the
    // window is open. The result is null if no window shows within 5 s.
    PostMessageW(form_, WM_COMMAND, controls::aboutItem, 0);
    HWND about = nullptr;
    waitFor([&] { return (about = shownWindow(controls::aboutWindowClass)) != nullptr; }, 5000);
    return about;
}

void ProgramWindow::closeWindow(HWND window) const
{
    PostMessageW(window, WM_CLOSE, 0, 0);
    // Holds for a window that is only hidden as well as for one that is destroyed.
    waitFor([window] { return !IsWindowVisible(window); }, 5000);
    settle();
}

// Pairs boxes and reports by position, so their order matters, and returns the first difference
// found; an empty string means they agree.
std::string ProgramWindow::differenceFromReports(const std::vector<Box>& boxes, const std::vector<std::string>& reports)
{
    if (boxes.size() != reports.size())
        return std::to_string(boxes.size()) + " message boxes, " + std::to_string(reports.size()) + " fault reports";
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].text != wide_text::toWide(reports[i])) return "a box says \"" + wide_text::toUtf8(boxes[i].text) + "\"";
        if (boxes[i].title != L"Velirad") return "a box titled \"" + wide_text::toUtf8(boxes[i].title) + "\"";
        if (!boxes[i].errorIcon) return "a box without the error icon";
    }
    return {};
}

// Asks the main window to close as a user would and gives the program 10 s to end. If it is still
// running then, it is terminated and -1 is returned.
int ProgramWindow::close()
{
    PostMessageW(form_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
        return -1;
    }
    DWORD code = 0;
    // The exit code can be read only while the process handle is still open.
    GetExitCodeProcess(process_.hProcess, &code);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
    return static_cast<int>(code);
}
