// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

// A fuzz input copied to a heap block of exactly its size, so that
// AddressSanitizer catches a read one byte past the text; libFuzzer's own
// buffer may have room after it.
class ExactCopy {
public:
    ExactCopy(const std::uint8_t* data, std::size_t size) : bytes_(new char[size ? size : 1]), size_(size)
    {
        if (size) std::memcpy(bytes_.get(), data, size);
    }
    std::string_view text() const { return {bytes_.get(), size_}; }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_;
};
