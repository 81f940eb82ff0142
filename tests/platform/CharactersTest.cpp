// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Where the platform's characters begin: whole code points always, and a letter with its
// marks, an emoji with its skin tone, a flag, each as one.
TEST(PlatformCharacters, beginOnlyWhereACodePointBeginsAndKeepWholeCharactersTogether)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::size_t> starts;
    };
    const std::vector<Case> cases = {
        {"an emoji after a Devanagari letter", "\u0915\U0001F600", {0, 3}},
        {"an emoji after a Devanagari letter and a return", "\u0915\r\U0001F600", {0, 3, 4}},
        {"a letter with a combining accent", "e\u0301x", {0, 3}},
        {"an emoji with its skin tone", "\U0001F44D\U0001F3FDa", {0, 8}},
        {"a flag", "\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", {0, 8}},
        {"ill-formed bytes, one character each", "a\xFF\xFE", {0, 1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::characterStarts(c.text), c.starts) << c.what;
}

} // namespace
