// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fields/field_set.h"

#include <windows.h>

#include <array>
#include <functional>
#include <string>

// The field set over the main window's fields. A field, like the platform's
// edit box, tells of a change (EN_CHANGE) even for a text written over with
// itself; the set asks it whether the edit kept the UTF-16 characters, and
// only a change of them reads the text and runs the bound pass. A write
// compares first and writes only another text, and the
// EN_CHANGE it sends inside SetWindowText runs the pass before the write
// returns.
class WindowFieldSet final : public velirad::FieldSet {
public:
    using Handler = std::function<void()>;

    void attach(HWND form, Handler onChange);
    // The window's EN_CHANGE for a field: the bound pass runs if its
    // characters changed.
    void noteChange(int controlId);

    const std::string& text(std::string_view name) const override;
    std::uint64_t revision(std::string_view name) const override;
    void setText(std::string_view name, std::string_view text) override;

private:
    struct Edit {
        HWND window = nullptr;
        std::string utf8; // the text as last seen
        std::uint64_t revision = 0;
    };
    std::array<Edit, velirad::fieldStartupTexts.size()> edits_{};
    Handler onChange_;
};
