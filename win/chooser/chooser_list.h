// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win/platform/window_procedure.h"

#include <windows.h>

#include <string>
#include <vector>

// The gearbox chooser's open list: a pop-up window of the program's own
// that shows the items, marks one, moves the mark under the pointer as the
// system's lists do, and holds the mouse while it shows, so that a press
// anywhere else closes it. It never takes the focus or the activation: the
// keyboard stays in the chooser's box, which carries the keys out.
class ChooserList {
public:
    // What the mouse does while the list shows.
    class Events {
    public:
        virtual void releasedOnItem(int item) = 0;
        virtual void pressedOutside(POINT screen) = 0;
        virtual void mouseTaken() = 0; // another window took the mouse
    protected:
        ~Events() = default;
    };

    ChooserList(Events& events, const std::vector<std::wstring>& items) : events_(events), items_(items) {}
    // The list of a chooser in the top-level window `owner`; false if the
    // system did not make it.
    bool create(HWND owner);
    void destroy();
    HWND window() const { return window_; }
    bool shown() const { return shown_; }
    // Shows the list under a rectangle of the screen, as wide as it, the
    // item marked (-1: none).
    void show(const RECT& above, int itemHeight, HFONT font, int marked);
    void hide();
    int marked() const { return marked_; }
    void mark(int item);
    int itemCount() const { return static_cast<int>(items_.size()); }
    const std::wstring& item(int index) const { return items_[static_cast<std::size_t>(index)]; }
    // An item's rectangle in the list's client area.
    RECT itemRect(int index) const;

private:
    template <typename Window>
    friend LRESULT CALLBACK window_procedure::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void mouseMessage(UINT message, LPARAM lParam);
    void paint(HDC context);
    // The item under a point of the client area, -1 for none.
    int itemAt(POINT point) const;

    Events& events_;
    const std::vector<std::wstring>& items_;
    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    int itemHeight_ = 13;
    int marked_ = -1;
    bool shown_ = false;
};
