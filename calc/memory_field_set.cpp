/*
 * Keeps one text per named field, filled from the startup table, and calls changed_ after storing,
 * only when the text really differs.
 */
#include "calc/memory_field_set.h"

namespace velirad {

MemoryFieldSet::MemoryFieldSet()
{
    for (std::size_t i = 0; i < texts_.size(); ++i)
        texts_[i] = fieldStartupTexts[i].text;
}

std::string MemoryFieldSet::text(std::string_view name) const
{
    return texts_[fieldIndex(name)];
}

void MemoryFieldSet::setText(std::string_view name, std::string_view text)
{
    std::string& current = texts_[fieldIndex(name)];
    if (current == text) return;
    current = text;
    if (changed_) changed_(name);
}

} // namespace velirad
