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
    if (!active_) active_ = &own_.emplace();
}

ReadMemoScope::~ReadMemoScope()
{
    if (own_) active_ = nullptr;
}

ReadMemo::Entry* ReadMemo::find(std::string_view name, const std::string& text, char separator)
{
    Entry& entry = entries_[fieldIndex(name)];
    if (entry.separator != separator || entry.text != text) {
        entry.text = text;
        entry.separator = separator;
        entry.hasDecimal = entry.hasWhole = false;
    }
    return &entry;
}

long double ReadMemo::decimal(std::string_view name, const std::string& text, char separator)
{
    if (text.size() <= shortText) return readDecimal(text, separator);
    Entry* entry = find(name, text, separator);
    if (!entry->hasDecimal) {
        entry->decimal = readDecimal(text, separator);
        entry->hasDecimal = true;
    }
    return entry->decimal;
}

std::int32_t ReadMemo::whole(std::string_view name, const std::string& text)
{
    if (text.size() <= shortText) return readWhole(text);
    Entry* entry = find(name, text, '\0');
    if (!entry->hasWhole) {
        entry->whole = readWhole(text);
        entry->hasWhole = true;
    }
    return entry->whole;
}

} // namespace velirad
