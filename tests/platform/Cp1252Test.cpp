// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace {

// Checks the Windows-1252 conversion both ways: a round trip over the 256 byte values shows that
// no two of them end up as the same text, and a table of single code points fixes the byte for
// each, with '?' where the code page has no place for the character.
TEST(Cp1252, everyByteSurvivesTheTripToUnicodeAndBack)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    const QString text = platform::fromCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(platform::toCp1252(text), all);
}

TEST(Cp1252, mapsTheGameCharactersAndReplacesWhatItCannotHold)
{
    struct Case {
        char32_t codePoint;
        char byte;
    };
    const Case cases[] = {
        {U'\u00F7', '\xF7'}, // the division sign
        {U'\u20AC', '\x80'}, // euro sign
        {U'\u0178', '\x9F'}, // Y with diaeresis
        {U'\u00E9', '\xE9'},
        {U'\r', '\r'},
        {U'\x1b', '\x1b'},
        {U'\u4E2D', '?'},
        {U'\U0001F600', '?'},
        {U'\u0100', '?'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::toCp1252Char(c.codePoint), c.byte) << static_cast<unsigned>(c.codePoint);
    // The emoji is two UTF-16 units in the QString, yet it must give one '?', not two.
    EXPECT_EQ(platform::toCp1252(QString::fromUtf8("a\xf0\x9f\x98\x80" "b")), "a?b");
}

} // namespace
