// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extended/extended.h"
#include "calc/fields/field_set.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velirad {

// The values of the long texts read during one outermost pass and the passes
// its writes nest inside it: they read the same texts again and again. An
// entry is used only while its field's text is the one it was read from (the
// field set's revision says so) and for the same separator, so a result
// never depends on anything but the texts; the memo lives as long as the
// outermost pass, so nothing is kept from one keystroke to the next.
class ReadMemo {
public:
    Extended decimal(const FieldSet& fields, std::string_view name, char separator);
    std::int32_t whole(const FieldSet& fields, std::string_view name);

private:
    struct Entry {
        const FieldSet* fields = nullptr;
        std::uint64_t revision = 0;
        char separator = 0;
        Extended decimal;
        std::int32_t whole = 0;
        bool hasDecimal = false;
        bool hasWhole = false;
    };
    Entry& entry(const FieldSet& fields, std::string_view name);

    std::array<Entry, fieldStartupTexts.size()> entries_;
};

// The memo of the outermost pass that is running, made when that pass
// starts and dropped when it ends, however it ends; passes nested in it use
// the same memo.
class ReadMemoScope {
public:
    ReadMemoScope();
    ~ReadMemoScope();
    ReadMemoScope(const ReadMemoScope&) = delete;
    ReadMemoScope& operator=(const ReadMemoScope&) = delete;
    ReadMemo& memo() noexcept { return *active_; }

private:
    std::optional<ReadMemo> own_;
    static thread_local ReadMemo* active_;
};

} // namespace velirad
