// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fields/field_set.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace velirad {

// The field set held in memory, starting with the start-up texts (no change
// is raised for them). A write of a different text runs the change handler,
// with the field's name, before it returns.
class MemoryFieldSet final : public FieldSet {
public:
    using ChangeHandler = std::function<void(std::string_view name)>;

    using Texts = std::array<std::string, fieldStartupTexts.size()>;

    // The start-up texts, in the order of fieldStartupTexts.
    static Texts startupTexts();

    MemoryFieldSet() : MemoryFieldSet(startupTexts()) {}
    // Starts with the given texts, in the order of fieldStartupTexts.
    explicit MemoryFieldSet(Texts texts) : texts_(std::move(texts)) {}
    const Texts& texts() const noexcept { return texts_; }
    const std::string& text(std::string_view name) const override;
    std::uint64_t revision(std::string_view name) const override;
    void setText(std::string_view name, std::string_view text) override;
    void onChange(ChangeHandler handler) { changed_ = std::move(handler); }

private:
    Texts texts_;
    std::array<std::uint64_t, fieldStartupTexts.size()> revisions_{};
    ChangeHandler changed_;
};

} // namespace velirad
