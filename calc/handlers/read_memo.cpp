// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/handlers/read_memo.h"

#include "calc/numbers/decimal_reader.h"
#include "calc/numbers/whole_reader.h"

namespace velirad {
namespace {

// Texts this short read faster than they compare and copy.
constexpr std::size_t shortText = 40;

} // namespace

thread_local ReadMemo* ReadMemoScope::active_ = nullptr;

ReadMemoScope::ReadMemoScope()
{
    // Only a scope that finds no active memo on its thread fills own_; a nested one leaves it
    // empty and borrows the pointer.
    if (!active_) active_ = &own_.emplace();
}

ReadMemoScope::~ReadMemoScope()
{
    // A nested scope must not clear the pointer, because the outer pass still reads through it.
    if (own_) active_ = nullptr;
}

ReadMemo::Entry& ReadMemo::entry(const FieldSet& fields, std::string_view name)
{
    Entry& entry = entries_[fieldIndex(name)];
    const std::uint64_t revision = fields.revision(name);
    // The address is compared too, since revisions of two field sets may coincide; a new entry's
    // null address never matches, so its first use resets it.
    if (entry.fields != &fields || entry.revision != revision) {
        entry.fields = &fields;
        entry.revision = revision;
        entry.hasDecimal = entry.hasWhole = false;
    }
    return entry;
}

Extended ReadMemo::decimal(const FieldSet& fields, std::string_view name, char separator)
{
    const std::string& text = fields.text(name);
    if (text.size() <= shortText) return readDecimal(text, separator);
    Entry& known = entry(fields, name);
    // One separator's value is held at a time: reading an unchanged long text with '.', ',' and
    // '.' again parses it three times.
    if (!known.hasDecimal || known.separator != separator) {
        known.decimal = readDecimal(text, separator);
        known.separator = separator;
        known.hasDecimal = true;
    }
    return known.decimal;
}

std::int32_t ReadMemo::whole(const FieldSet& fields, std::string_view name)
{
    const std::string& text = fields.text(name);
    if (text.size() <= shortText) return readWhole(text);
    Entry& known = entry(fields, name);
    // No separator is checked, as readWhole takes none.
    if (!known.hasWhole) {
        known.whole = readWhole(text);
        known.hasWhole = true;
    }
    return known.whole;
}

} // namespace velirad
