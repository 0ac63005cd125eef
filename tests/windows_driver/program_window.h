// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

// Asks until the condition holds, every 10 ms for up to `milliseconds`;
// whether it held.
template <typename Condition>
bool waitFor(Condition condition, int milliseconds)
{
    for (int waited = 0; waited < milliseconds; waited += 10) {
        if (condition()) return true;
        Sleep(10);
    }
    return condition();
}

// The Windows program as its driver sees it: a process, its main window and
// controls found by id, texts read with WM_GETTEXT, keys and characters
// given as real input to the control that has the focus.
class ProgramWindow {
public:
    // Starts the program and waits for its window and controls, as long as
    // a loaded machine needs under Wine; whether they came. startFailure()
    // then says why not: it could not be launched (with the system's
    // error), it ended first, or it showed no window in time.
    bool start(const std::wstring& path);
    const std::string& startFailure() const { return startFailure_; }
    HWND form() const { return form_; }
    HANDLE process() const { return process_.hProcess; }
    HWND control(int id) const { return GetDlgItem(form_, id); }
    HWND chooserBox() const;
    std::wstring text(int id) const;

    // Waits until the program has handled all that was sent to it.
    void settle() const;
    // Gives the control the focus, as the keyboard would.
    void focus(HWND control) const;
    // Gives a field or box the focus with its text from `from` on selected.
    void focusWithTextSelected(HWND control, std::size_t from = 0) const;
    // The control with the focus: a field's or the button's id, or the
    // chooser's for its box.
    int focusedId() const;
    void type(const std::wstring& characters) const;
    // Milliseconds from a character's key to the moment the focused field
    // shows it: the program has then handled the key and its passes.
    double timedCharacter(int fieldId, wchar_t c) const { return timedCharacterIn(control(fieldId), c); }
    // The same in a box given by its window (the chooser's), up to 10 minutes.
    double timedCharacterIn(HWND box, wchar_t c) const;
    void key(WORD virtualKey, bool shift = false) const;
    // A key with Control or Shift held, as a keyboard sends it.
    void keyWith(WORD modifier, WORD virtualKey) const;
    // A click of the left button at a point of the screen.
    void click(POINT at) const;
    // A click at a point of a control's client area.
    void clickIn(HWND control, POINT at) const;
    // The pointer moved to a point of a control's client area, no button pressed.
    void pointAt(HWND control, POINT at) const;

    // The message boxes the program shows, one after another: their texts
    // and titles, each closed with OK, until none comes for a while.
    struct Box {
        std::wstring title;
        std::wstring text;
        bool errorIcon = false;
    };
    // firstWait: how long to wait for the first box, in milliseconds.
    std::vector<Box> closeMessageBoxes(int firstWait = 1500) const;
    // How the boxes differ from the fault reports they must show, each with
    // the error icon and the program's title «Velirad»; nothing if they agree.
    static std::string differenceFromReports(const std::vector<Box>& boxes, const std::vector<std::string>& reports);
    // A box's selection, as EM_GETSEL returns it: start and end.
    std::pair<std::size_t, std::size_t> selection(HWND box) const;
    // A top-level window of the program's with this class, shown.
    HWND shownWindow(const wchar_t* className) const;
    // Chooses "О программе" and waits for the About window; nothing if it did not show.
    HWND openAbout() const;
    // Closes a window of the program's with its close box and waits until it is hidden.
    void closeWindow(HWND window) const;

    // Milliseconds from the process's creation to a window with all its
    // controls that answers a message.
    double startMilliseconds() const { return startMilliseconds_; }

    // Suspends the program's window thread, so that it answers nothing
    // until it is ended; whether it was.
    bool suspend() const { return SuspendThread(process_.hThread) != static_cast<DWORD>(-1); }

    // Asks the window to close; the program's exit code, or -1 if it did not end.
    int close();

private:
    PROCESS_INFORMATION process_{};
    HWND form_ = nullptr;
    double startMilliseconds_ = 0;
    std::string startFailure_;
};
