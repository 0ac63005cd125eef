// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/memory_field_set.h"

namespace velirad {

// Keeps the texts and their change counters in two arrays that share the index fieldIndex gives
// for a name.
MemoryFieldSet::Texts MemoryFieldSet::startupTexts()
{
    Texts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = fieldStartupTexts[i].text;
    return texts;
}

const std::string& MemoryFieldSet::text(std::string_view name) const
{
    return texts_[fieldIndex(name)];
}

std::uint64_t MemoryFieldSet::revision(std::string_view name) const
{
    return revisions_[fieldIndex(name)];
}

void MemoryFieldSet::setText(std::string_view name, std::string_view text)
{
    const std::size_t index = fieldIndex(name);
    std::string& current = texts_[index];
    // Without this return, a handler that writes the same text back would call itself endlessly.
    if (current == text) return;
    current = text;
    ++revisions_[index];
    // The text and revision are already new here, so the handler can read them.
    if (changed_) changed_(name);
}

} // namespace velirad
