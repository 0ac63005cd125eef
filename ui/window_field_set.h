// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fields/field_set.h"

#include <array>
#include <string>

class Field;
class QWidget;

// The field set over the main window's fields, found by object name.
// A write of the current text does nothing; another text is set at once,
// and the field's change runs the bound pass before setText returns.
class WindowFieldSet final : public velirad::FieldSet {
public:
    void attach(const QWidget& form);
    const std::string& text(std::string_view name) const override;
    std::uint64_t revision(std::string_view name) const override;
    void setText(std::string_view name, std::string_view text) override;

private:
    Field& edit(std::string_view name) const;

    std::array<Field*, velirad::fieldStartupTexts.size()> edits_{};
    // Each field's text as last converted, and the field's revision it came
    // from: while the field's revision is the same, so is its text.
    struct Converted {
        std::string utf8;
        std::uint64_t fieldRevision = ~std::uint64_t{0};
    };
    mutable std::array<Converted, velirad::fieldStartupTexts.size()> converted_;
};
