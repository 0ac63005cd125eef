// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows_driver/dots_per_inch.h"

#include "win/control_ids.h"
#include "win/platform/layout_scale.h"
#include "win/platform/wide_text.h"
#include "window_rules/window_layout.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>
#include <optional>
#include <vector>

namespace ids = controls;
namespace layout = velirad::layout;

namespace {

int scaled(int length, int dotsPerInch) { return MulDiv(length, dotsPerInch, 96); }

std::string describe(RECT r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", "
        + std::to_string(r.bottom) + ")";
}

// A child window's rectangle in its parent's client coordinates.
RECT placeInParent(HWND child)
{
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The size of a text in the layout's font at these dots per inch, measured
// here with a font made here: a font is a handle of the process that made it.
SIZE textExtent(const std::wstring& text, int dotsPerInch)
{
    HFONT font = layout_scale::Scale{static_cast<UINT>(dotsPerInch)}.createFont();
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE extent{};
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return extent;
}

// A rectangle written at the same address in this process and in the
// program's: WM_DPICHANGED carries a pointer to it, and whether the system
// copies the rectangle across or hands the address on, the program reads it.
class SharedRect {
public:
    explicit SharedRect(HANDLE process)
        : process_(process)
    {
        // Addresses taken here, each tried in the program; those it has in
        // use stay taken until the end, so that the next try is another.
        std::vector<void*> tried;
        for (int attempt = 0; attempt < 256 && !address_; ++attempt) {
            void* here = VirtualAlloc(nullptr, sizeof(RECT), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
            if (!here) break;
            if (VirtualAllocEx(process_, here, sizeof(RECT), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE) == here)
                address_ = static_cast<RECT*>(here);
            else
                tried.push_back(here);
        }
        for (void* unused : tried) VirtualFree(unused, 0, MEM_RELEASE);
    }
    ~SharedRect()
    {
        if (!address_) return;
        VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        VirtualFree(address_, 0, MEM_RELEASE);
    }
    SharedRect(const SharedRect&) = delete;
    SharedRect& operator=(const SharedRect&) = delete;

    RECT* write(const RECT& r)
    {
        if (!address_) return nullptr;
        *address_ = r;
        SIZE_T written = 0;
        return WriteProcessMemory(process_, address_, &r, sizeof r, &written) && written == sizeof r ? address_ : nullptr;
    }

private:
    HANDLE process_;
    RECT* address_ = nullptr;
};

// Sends WM_DPICHANGED from one scale to another with the frame scaled about
// its top left corner, as Windows suggests it; the suggested frame.
std::optional<RECT> changeDpi(const ProgramWindow& program, SharedRect& shared, HWND window, int from, int to)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    const RECT suggested{frame.left, frame.top, frame.left + MulDiv(frame.right - frame.left, to, from),
                         frame.top + MulDiv(frame.bottom - frame.top, to, from)};
    RECT* address = shared.write(suggested);
    if (!address) return std::nullopt;
    DWORD_PTR result = 0;
    const WPARAM both = MAKEWPARAM(static_cast<WORD>(to), static_cast<WORD>(to));
    SendMessageTimeoutW(window, WM_DPICHANGED, both, reinterpret_cast<LPARAM>(address), SMTO_NORMAL, 5000, &result);
    program.settle();
    return suggested;
}

std::string frameDifference(HWND window, const RECT& suggested)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    if (EqualRect(&frame, &suggested)) return {};
    return "the frame is " + describe(frame) + ", Windows suggested " + describe(suggested);
}

std::string memoDifference(HWND about, int dotsPerInch)
{
    const auto& memo = layout::aboutMemo.rect;
    const RECT wanted{scaled(memo.x, dotsPerInch), scaled(memo.y, dotsPerInch), scaled(memo.x + memo.width, dotsPerInch),
                      scaled(memo.y + memo.height, dotsPerInch)};
    const RECT shown = placeInParent(GetDlgItem(about, ids::memo1));
    if (EqualRect(&shown, &wanted)) return {};
    return "the About window's memo is at " + describe(shown) + ", not " + describe(wanted);
}

} // namespace

std::string mainWindowLayoutDifference(const ProgramWindow& program, int dotsPerInch)
{
    int caption = 0;
    for (const auto& control : layout::mainWindowControls) {
        const auto& r = control.rect;
        const bool isCaption = control.kind == layout::Kind::Caption;
        HWND child = isCaption ? program.control(ids::firstCaption + caption++) : program.control(ids::controlId(control.name));
        const RECT shown = placeInParent(child);
        const std::string name = isCaption ? "the caption \"" + std::string(control.text) + "\"" : std::string(control.name);
        if (shown.left != scaled(r.x, dotsPerInch) || shown.top != scaled(r.y, dotsPerInch))
            return name + " is at " + describe(shown) + ", not at (" + std::to_string(scaled(r.x, dotsPerInch)) + ", "
                + std::to_string(scaled(r.y, dotsPerInch)) + ")";
        if (control.kind == layout::Kind::Caption || control.kind == layout::Kind::Button) {
            // The text must fit: a caption takes its width from it.
            const SIZE text = textExtent(wide_text::toWide(control.text), dotsPerInch);
            if (shown.right - shown.left < text.cx || shown.bottom - shown.top < text.cy)
                return name + " is " + describe(shown) + ", too small for its text of " + std::to_string(text.cx) + " by "
                    + std::to_string(text.cy);
        }
        if (!isCaption && shown.right - shown.left != scaled(r.x + r.width, dotsPerInch) - scaled(r.x, dotsPerInch))
            return name + " is " + describe(shown) + ", not " + std::to_string(scaled(r.width, dotsPerInch)) + " wide";
        if (control.kind == layout::Kind::Field && shown.bottom - shown.top != scaled(r.y + r.height, dotsPerInch) - scaled(r.y, dotsPerInch))
            return name + " is " + describe(shown) + ", not " + std::to_string(scaled(r.height, dotsPerInch)) + " high";
    }
    return {};
}

namespace {

constexpr int dpiSteps[] = {96, 144, 120, 96};

// The window's pixels as the screen shows them, the caret's cell blanked,
// as it blinks.
std::vector<DWORD> shownPixels(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    std::vector<DWORD> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    // The window's own context, which under Wine reads its pixels from the
    // X server; the screen's context there holds only this process's windows.
    HDC screen = GetWindowDC(window);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    std::copy_n(static_cast<const DWORD*>(bits), pixels.size(), pixels.begin());
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) && thread.hwndCaret) {
        RECT caret = thread.rcCaret;
        MapWindowPoints(thread.hwndCaret, HWND_DESKTOP, reinterpret_cast<POINT*>(&caret), 2);
        for (LONG y = std::max(caret.top, frame.top); y < std::min(caret.bottom + 1, frame.bottom); ++y)
            for (LONG x = std::max(caret.left - 1, frame.left); x < std::min(caret.right + 1, frame.right); ++x)
                pixels[static_cast<std::size_t>((y - frame.top) * width + (x - frame.left))] = 0;
    }
    return pixels;
}

// What the window shows after a change against what it shows once all of
// it is painted anew: nothing of the old scale may be left on the screen.
std::string repaintDifference(const ProgramWindow& program, HWND window)
{
    Sleep(200);
    program.settle();
    const std::vector<DWORD> before = shownPixels(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    program.settle();
    Sleep(200);
    program.settle();
    const std::vector<DWORD> after = shownPixels(window);
    if (before.size() != after.size()) return "the window changed its size when painted anew";
    if (std::all_of(before.begin(), before.end(), [&](DWORD pixel) { return pixel == before.front(); }))
        return "the screen showed nothing of the window";
    const auto differing = static_cast<std::size_t>(std::inner_product(
        before.begin(), before.end(), after.begin(), std::size_t{0}, std::plus<>(), std::not_equal_to<>()));
    if (differing == 0) return {};
    return std::to_string(differing) + " of its " + std::to_string(before.size())
        + " pixels changed when the window was painted anew: the change left it partly unpainted";
}

// Each step on one window: its frame where suggested, and what `layout`
// says of its controls at that scale.
template <typename Layout>
std::string stepsDifference(const ProgramWindow& program, SharedRect& shared, HWND window, Layout layoutDifference)
{
    for (std::size_t i = 1; i < std::size(dpiSteps); ++i) {
        const auto suggested = changeDpi(program, shared, window, dpiSteps[i - 1], dpiSteps[i]);
        if (!suggested) return "no memory in the program's process for the suggested frame";
        const std::string at = " at " + std::to_string(dpiSteps[i]) + " dpi";
        if (std::string difference = frameDifference(window, *suggested); !difference.empty()) return difference + at;
        if (std::string difference = layoutDifference(dpiSteps[i]); !difference.empty()) return difference + at;
        if (std::string difference = repaintDifference(program, window); !difference.empty()) return difference + at;
    }
    return {};
}

} // namespace

std::string dpiChangeDifference(const ProgramWindow& program)
{
    SharedRect shared(program.process());
    const std::string main = stepsDifference(program, shared, program.form(),
                                             [&](int dpi) { return mainWindowLayoutDifference(program, dpi); });
    if (!main.empty()) return main;
    HWND about = program.openAbout();
    if (!about) return "the About window did not open";
    const std::string failure = stepsDifference(program, shared, about, [&](int dpi) { return memoDifference(about, dpi); });
    program.closeWindow(about);
    return failure.empty() ? failure : "the About window: " + failure;
}
