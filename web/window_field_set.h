// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fields/field_set.h"

#include <array>
#include <functional>
#include <string>

// The field set over the page's inputs. The page tells of each edit of a
// field with the field's new text; only a text other than the one last
// seen runs the bound pass. A write compares first, and another text is
// put into the input and runs the pass before the write returns (the
// document raises no event for the program's own writes). Until attach()
// nothing runs: the page is built with the start-up texts.
class WindowFieldSet final : public velirad::FieldSet {
public:
    using Handler = std::function<void()>;

    void attach(Handler onChange);
    // The page's input event for the field at this index of fieldStartupTexts.
    void noteEdit(std::size_t index, std::string text);

    const std::string& text(std::string_view name) const override;
    std::uint64_t revision(std::string_view name) const override;
    void setText(std::string_view name, std::string_view text) override;

private:
    struct Edit {
        std::string utf8 = {};
        std::uint64_t revision = 0;
    };
    std::array<Edit, velirad::fieldStartupTexts.size()> edits_ = startupEdits();
    Handler onChange_;

    static std::array<Edit, velirad::fieldStartupTexts.size()> startupEdits();
};
