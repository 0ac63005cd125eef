// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/window_field_set.h"

#include "win/control_ids.h"
#include "win/field/field_window.h"
#include "win/platform/wide_text.h"

void WindowFieldSet::attach(HWND form, Handler onChange)
{
    onChange_ = std::move(onChange);
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        Edit& edit = edits_[i];
        edit.window = GetDlgItem(form, controls::firstField + static_cast<int>(i));
        edit.utf8 = wide_text::toUtf8(wide_text::windowText(edit.window));
    }
}

void WindowFieldSet::noteChange(int controlId)
{
    const int index = controlId - controls::firstField;
    if (index < 0 || index >= static_cast<int>(edits_.size())) return;
    Edit& edit = edits_[static_cast<std::size_t>(index)];
    // The field compares its UTF-16 text, which is what changes: texts
    // that differ only in lone surrogates or U+FFFD have one UTF-8 copy.
    if (field_window::lastEditKeptTheCharacters(edit.window)) return;
    edit.utf8 = wide_text::toUtf8(wide_text::windowText(edit.window));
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
    const Edit& edit = edits_[velirad::fieldIndex(name)];
    if (edit.utf8 == text) return;
    // EN_CHANGE comes back inside this call and runs the pass.
    SetWindowTextW(edit.window, wide_text::toWide(text).c_str());
}
