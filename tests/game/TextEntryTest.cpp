// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/TextEntry.h"

#include <gtest/gtest.h>

namespace {

struct Typed {
    Text buffer;
    Text echo;
    bool accepted = false;
};

Typed typeInto(const TEntrySettings& settings, const std::string& keys, Text buffer = {})
{
    Typed result{std::move(buffer), {}, false};
    for (const char key : keys) {
        TEntryStep step = enterCharacter(result.buffer, key, settings);
        result.buffer = step.Buffer;
        result.echo = step.Echo;
        result.accepted = result.accepted || step.Accepted;
    }
    return result;
}

struct Case {
    const char* name;
    const TEntrySettings* settings;
    std::string keys;
    Text buffer;
    Text echo;
    bool accepted;
};

TEST(TextEntry, buildsTheBufferByItsFiveStepsInOrder)
{
    const Case cases[] = {
        {"words start with capitals", &kNameEntry, "ann lee", "Ann Lee", "Ann Lee     ", false},
        {"17 letters: q replaces p in 16th place", &kNameEntry, "abcdefghijklmnopq", "Abcdefghijklmnoq",
         "Abcdefghijklmnoq     ", false},
        {"Enter accepts and cuts to 15", &kNameEntry, "abcdefghijklmnopq\r", "Abcdefghijklmno",
         "Abcdefghijklmno     ", true},
        {"two characters are not a name", &kNameEntry, "ab\r", "Ab", "Ab     ", false},
        {"three are", &kNameEntry, "abc\r", "Abc", "Abc     ", true},
        {"backspace then x starts a word", &kNameEntry, "ann l\bx", "Ann X", "Ann X     ", false},
        {"accented first letter unchanged", &kNameEntry, "\xe9ric", "\xe9ric", "\xe9ric     ", false},
        {"digit first unchanged", &kNameEntry, "2pac", "2pac", "2pac     ", false},
        {"space first, then capital", &kNameEntry, " bo", " Bo", " Bo     ", false},
        {"escape is appended", &kNameEntry, "jo\x1b", "Jo\x1b", "Jo\x1b     ", false},
        {"backspace on empty name", &kNameEntry, "\b", "", "     ", false},
        {"digits 1 to 7: 7 replaces 6", &kAnswerEntry, "1234567", "123457", "123457   ", false},
        {"Enter does nothing in an answer", &kAnswerEntry, "12\r", "12", "12   ", false},
        {"a first is upper-cased", &kAnswerEntry, "a", "A", "A   ", false},
        {"backspace on empty answer", &kAnswerEntry, "\b", "", "   ", false},
        {"only a to z change case", &kAnswerEntry, "\xe9", "\xe9", "\xe9   ", false},
    };
    for (const Case& c : cases) {
        const Typed typed = typeInto(*c.settings, c.keys);
        EXPECT_EQ(typed.buffer, c.buffer) << c.name;
        EXPECT_EQ(typed.echo, c.echo) << c.name;
        EXPECT_EQ(typed.accepted, c.accepted) << c.name;
    }
}

TEST(TextEntry, reportsTheCharacterAsAppended)
{
    EXPECT_EQ(enterCharacter("", 'a', kNameEntry).Character, 'A');
    EXPECT_EQ(enterCharacter("A", 'b', kNameEntry).Character, 'b');
    EXPECT_EQ(enterCharacter("A ", 'z', kNameEntry).Character, 'Z');
}

TEST(TextEntry, backspaceAndEnterAlsoCutAnOverlongBuffer)
{
    // A buffer at Bound + 1 loses its last character on Enter, but Backspace only once.
    EXPECT_EQ(enterCharacter("123456", kEnter, kAnswerEntry).Buffer, "12345");
    EXPECT_EQ(enterCharacter("123456", kBackspace, kAnswerEntry).Buffer, "12345");
}

} // namespace
