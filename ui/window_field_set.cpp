// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_field_set.h"

#include "ui/field/field.h"
#include "ui/utf8_text.h"

#include <QWidget>

#include <stdexcept>

void WindowFieldSet::attach(const QWidget& form)
{
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        const auto name = velirad::fieldStartupTexts[i].name;
        edits_[i] = form.findChild<Field*>(fromUtf8(name));
        // Once attach has returned, every entry points to a field, which is why the other methods
        // use the pointers untested. They must not be called before it.
        if (!edits_[i]) throw std::logic_error("the layout has no field named " + std::string(name));
    }
}

Field& WindowFieldSet::edit(std::string_view name) const
{
    return *edits_[velirad::fieldIndex(name)];
}

const std::string& WindowFieldSet::text(std::string_view name) const
{
    const std::size_t index = velirad::fieldIndex(name);
    Converted& converted = converted_[index];
    const Field& field = *edits_[index];
    // The stored revision starts at the highest 64-bit value, so the first read converts; later
    // reads reuse the string until the field's revision moves. The caller gets a reference into
    // this cache, so a read after a change overwrites what an earlier read returned.
    if (converted.fieldRevision != field.revision()) {
        assignUtf8(converted.utf8, field.text());
        converted.fieldRevision = field.revision();
    }
    return converted.utf8;
}

std::uint64_t WindowFieldSet::revision(std::string_view name) const
{
    return edits_[velirad::fieldIndex(name)]->revision();
}

void WindowFieldSet::setText(std::string_view name, std::string_view text)
{
    Field& target = edit(name);
    const QString newText = fromUtf8(text);
    // This comparison lets nested passes come to an end: a pass that writes the same speeds again
    // starts no further pass.
    if (target.text() != newText) target.setText(newText);
}
