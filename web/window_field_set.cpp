// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/window_field_set.h"

#include "web/page_dom.h"

// Keeps each field's text with a count of its changes, and runs one handler when a text really
// changes, whether the page or the program changed it. noteEdit() and setText() store and count
// before calling onChange_, so a handler that reads or writes fields works on the new state, and
// writing an equal text back ends there.
std::array<WindowFieldSet::Edit, velirad::fieldStartupTexts.size()> WindowFieldSet::startupEdits()
{
    std::array<Edit, velirad::fieldStartupTexts.size()> edits;
    for (std::size_t i = 0; i < edits.size(); ++i) edits[i].utf8 = velirad::fieldStartupTexts[i].text;
    return edits;
}

void WindowFieldSet::attach(Handler onChange)
{
    onChange_ = std::move(onChange);
}

void WindowFieldSet::noteEdit(std::size_t index, std::string text)
{
    // An index beyond the table is ignored.
    if (index >= edits_.size()) return;
    Edit& edit = edits_[index];
    if (edit.utf8 == text) return;
    edit.utf8 = std::move(text);
    ++edit.revision;
    if (onChange_) onChange_();
}

const std::string& WindowFieldSet::text(std::string_view name) const
{
    return edits_[velirad::fieldIndex(name)].utf8;
}

std::uint64_t WindowFieldSet::revision(std::string_view name) const
{
    return edits_[velirad::fieldIndex(name)].revision;
}

void WindowFieldSet::setText(std::string_view name, std::string_view text)
{
    const std::size_t index = velirad::fieldIndex(name);
    Edit& edit = edits_[index];
    if (edit.utf8 == text) return;
    edit.utf8.assign(text);
    ++edit.revision;
    // The name is copied because a view need not end in the zero that the page's plain pointer
    // relies on.
    velirad_page_set_field(std::string(name).c_str(), edit.utf8.data(), edit.utf8.size());
    if (onChange_) onChange_();
}
