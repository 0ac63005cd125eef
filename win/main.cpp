// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/Unit1.h"
#include "win/Unit2.h"
#include "win/control_ids.h"
#include "win/message_box_reporter.h"
#include "win/platform/system_library.h"
#include "win/platform/wide_text.h"
#include "window_rules/application_title.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <string>

namespace {

std::wstring executablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring applicationTitle()
{
    return wide_text::fromU16(velirad::applicationTitle(wide_text::toU16(executablePath())));
}

// The window thread is a single-threaded COM apartment from the start, as
// the system's own dialogs and the accessibility objects handed to screen
// readers expect, and leaves it as the program ends.
class ComApartment {
public:
    ComApartment() : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~ComApartment()
    {
        if (joined_) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool joined_;
};

// A window the system did not make: said on standard error, for a start
// from a console or a script, and in a message box where one can still be
// shown; the program then ends with status 1 instead of waiting for
// messages to a window that is not there.
int windowNotMade(const std::wstring& title, DWORD error)
{
    const std::string code = std::to_string(error);
    const std::string russian = "Не удалось создать окно программы (ошибка " + code + ").";
    const std::string line = "Velirad: " + russian + " / the program's window could not be created (error " + code + ").\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    MessageBoxW(nullptr, wide_text::toWide(russian).c_str(), title.c_str(), MB_OK | MB_ICONERROR);
    return 1;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    system_library::restrictSearchToSystemFolder();
    // Held while the program runs, so that the installer and the
    // uninstaller know when a copy they closed has ended; the system closes
    // it with the process.
    CreateMutexW(nullptr, FALSE, controls::runningMutex);
    const ComApartment apartment;
    // The themed controls of the manifest's Common Controls 6: loading the
    // library registers its button, box and edit classes for this program.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const std::wstring title = applicationTitle();
    MessageBoxReporter reporter(title);
    TForm2 about(instance);
    TForm1 form(instance, reporter, about);
    if (!form.window()) return windowNotMade(title, GetLastError());
    if (!about.create(form.window())) return windowNotMade(title, GetLastError());
    reporter.setOwner(form.window());
    form.show(show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.handleDialogKey(message)) continue;
        // The other dialog keys.
        if (IsDialogMessageW(form.window(), &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
