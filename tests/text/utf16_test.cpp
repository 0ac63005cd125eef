// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velirad::utf16::nextCharacter;
using velirad::utf16::previousCharacter;
using velirad::utf16::splitsAPair;

// "a", a pair (U+1F600), a pair, "b", then a lone low and a lone high
// half, which are characters of their own.
const std::u16string text = u"a\U0001F600\U0001F600b\xDC00\xD800";

TEST(Utf16, OnlyThePositionInsideAPairSplitsIt)
{
    std::vector<std::size_t> splitting;
    for (std::size_t at = 0; at <= text.size() + 1; ++at)
        if (splitsAPair(text, at)) splitting.push_back(at);
    EXPECT_EQ(splitting, (std::vector<std::size_t>{2, 4}));
}

TEST(Utf16, StepsGoOverAPairAsOneCharacterAndStopAtTheEnds)
{
    std::vector<std::size_t> forward{0};
    while (forward.back() < text.size()) forward.push_back(nextCharacter(text, forward.back()));
    EXPECT_EQ(forward, (std::vector<std::size_t>{0, 1, 3, 5, 6, 7, 8}));
    std::vector<std::size_t> back{text.size()};
    while (back.back() > 0) back.push_back(previousCharacter(text, back.back()));
    EXPECT_EQ(back, (std::vector<std::size_t>{8, 7, 6, 5, 3, 1, 0}));
    EXPECT_EQ(nextCharacter(text, text.size()), text.size());
    EXPECT_EQ(previousCharacter(text, 0), 0u);
}

} // namespace
