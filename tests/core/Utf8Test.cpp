// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, keepsWellFormedTextAndReplacesEachIllFormedPartOnce)
{
    // One replacement stands for the longest start of a sequence that could still have become
    // valid: E4 B8 is cut short and gives one. C0 can start nothing and 80 may not follow E0, so
    // there each byte gets its own.
    const struct {
        const char* name;
        // A std::string and not a const char*, because the first case holds a NUL in the middle
        // and a plain pointer would end the text there.
        std::string bytes;
        std::string valid;
    } cases[] = {
        {"ASCII and NUL", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"every script", "Łucja Анна 小明 😀 שלום", "Łucja Анна 小明 😀 שלום"},
        {"a stray continuation byte", "a\x80z", "a\uFFFDz"},
        {"a byte that never starts anything", "\xFF", "\uFFFD"},
        {"a sequence cut off at the end", "a\xE4\xB8", "a\uFFFD"},
        {"a sequence cut off by ASCII", "\xE4\xB8z", "\uFFFDz"},
        {"an overlong slash", "\xC0\xAF", "\uFFFD\uFFFD"},
        {"an overlong three-byte form", "\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
        {"a surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(validUtf8(c.bytes), c.valid) << c.name;
        // Cleaning twice must change nothing more: the replacement character is itself well-formed
        // and has to pass through untouched.
        EXPECT_EQ(validUtf8(validUtf8(c.bytes)), validUtf8(c.bytes)) << c.name;
    }
}

TEST(Utf8, codePointStartsAreTheOffsetsOfEachCodePoint)
{
    EXPECT_EQ(codePointStarts(""), std::vector<std::size_t>{});
    // The characters take 1, 2, 3 and 4 bytes, so each length of UTF-8 sequence occurs once and
    // the starts are 0, 1, 3 and 6.
    EXPECT_EQ(codePointStarts("aé小😀"), (std::vector<std::size_t>{0, 1, 3, 6}));
    EXPECT_EQ(codePointsOf("aé小😀"), U"aé小😀");
    EXPECT_EQ(utf8Of(U'😀'), "😀");
}

TEST(Utf8, conjoiningKoreanLettersComposeIntoSyllables)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\u1100\u1175\u11B7", "김"},                 // lead, vowel, tail
        {"\u1106\u1175\u11AB\u110C\u116E\u11AB", "민준"},
        {"\u1100\u1161", "가"},                        // no tail
        {"가\u11A8", "각"},                             // a tail after a composed syllable
        {"각\u11A8", "각\u11A8"},                      // a syllable with a tail takes no second one
        {"\u1100", "\u1100"},                          // a lead alone waits for its vowel
        {"\u1161", "\u1161"},                          // a vowel alone stays
        {"Ann", "Ann"},
        {"", ""},
    };
    // The expected text equals the input where nothing can be joined, so these cases also show
    // that such letters are neither dropped nor moved.
    for (const auto& [typed, composed] : cases)
        EXPECT_EQ(composedHangul(typed), composed) << typed;
}

TEST(Windows1252, everyByteSurvivesTheTripToUtf8AndBack)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    const Text text = fromWindows1252(all);
    // One code point for each byte, so the bytes to which Windows-1252 assigns no character must
    // still get one of their own. The trip back then shows that no two bytes share a code point.
    EXPECT_EQ(codePointsOf(text).size(), 256u);
    EXPECT_EQ(toWindows1252(text), all);
}

TEST(Windows1252, mapsTheGameCharactersAndReplacesWhatItCannotHold)
{
    // A character without a byte becomes a single question mark however many UTF-8 bytes it had,
    // and so does an ill-formed byte. The last literal is split because \xFFb would be read as one
    // longer escape.
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"12 ÷ 3", "12 \xF7 3"}, {"€", "\x80"}, {"Ÿ", "\x9F"}, {"é", "\xE9"}, {"\r\x1b", "\r\x1b"},
        {"中", "?"},             {"😀", "?"},   {"Ā", "?"},     {"a\xFF" "b", "a?b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toWindows1252(c.utf8), c.bytes) << c.utf8;
}

} // namespace
