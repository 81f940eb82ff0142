// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/TextEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Typed {
    Text buffer;
    Text echo;
    bool accepted = false;
};

// Types each key in turn; a key is one character as the keyboard gives it.
Typed typeInto(const EntrySettings& settings, const std::vector<std::string>& keys, Text buffer = {},
               const CharacterStarts& characters = codePointStarts)
{
    Typed result{std::move(buffer), {}, false};
    for (const std::string& key : keys) {
        EntryStep step = enterCharacter(result.buffer, key, settings, characters);
        result.buffer = step.buffer;
        result.echo = step.echo;
        result.accepted = result.accepted || step.accepted;
    }
    return result;
}

// One key per byte of plain ASCII.
std::vector<std::string> keys(const std::string& typed)
{
    std::vector<std::string> each;
    for (const char c : typed)
        each.emplace_back(1, c);
    return each;
}

struct Case {
    const char* name;
    const EntrySettings* settings;
    std::vector<std::string> keys;
    Text buffer;
    Text echo;
    bool accepted;
};

template <std::size_t N>
void expectEach(const Case (&cases)[N])
{
    for (const Case& c : cases) {
        const Typed typed = typeInto(*c.settings, c.keys);
        EXPECT_EQ(typed.buffer, c.buffer) << c.name;
        EXPECT_EQ(typed.echo, c.echo) << c.name;
        EXPECT_EQ(typed.accepted, c.accepted) << c.name;
    }
}

TEST(TextEntry, buildsTheBufferByItsFiveStepsInOrder)
{
    const Case cases[] = {
        {"words start with capitals", &kNameEntry, keys("ann lee"), "Ann Lee", "Ann Lee     ", false},
        {"17 letters: q replaces p in 16th place", &kNameEntry, keys("abcdefghijklmnopq"), "Abcdefghijklmnoq",
         "Abcdefghijklmnoq     ", false},
        {"Enter accepts and cuts to 15", &kNameEntry, keys("abcdefghijklmnopq\r"), "Abcdefghijklmno",
         "Abcdefghijklmno     ", true},
        {"two characters are not a name", &kNameEntry, keys("ab\r"), "Ab", "Ab     ", false},
        {"three are", &kNameEntry, keys("abc\r"), "Abc", "Abc     ", true},
        {"backspace then x starts a word", &kNameEntry, keys("ann l\bx"), "Ann X", "Ann X     ", false},
        {"backspace on the name screen", &kNameEntry, keys("ann l\b"), "Ann ", "Ann      ", false},
        {"accented first letter unchanged", &kNameEntry, {"é", "r", "i", "c"}, "éric", "éric     ", false},
        {"digit first unchanged", &kNameEntry, keys("2pac"), "2pac", "2pac     ", false},
        {"space first, then capital", &kNameEntry, keys(" bo"), " Bo", " Bo     ", false},
        {"escape is appended", &kNameEntry, keys("jo\x1b"), "Jo\x1b", "Jo\x1b     ", false},
        {"backspace on empty name", &kNameEntry, keys("\b"), "", "     ", false},
        {"digits 1 to 7: 7 replaces 6", &kAnswerEntry, keys("1234567"), "123457", "123457   ", false},
        {"Enter does nothing in an answer", &kAnswerEntry, keys("12\r"), "12", "12   ", false},
        {"a first is upper-cased", &kAnswerEntry, keys("a"), "A", "A   ", false},
        {"backspace on empty answer", &kAnswerEntry, keys("\b"), "", "   ", false},
        {"only a to z change case", &kAnswerEntry, {"é"}, "é", "é   ", false},
    };
    expectEach(cases);
}

// Names in other scripts are characters, not bytes: the limits, Backspace and the capital
// at the start of a word count what a reader sees.
TEST(TextEntry, countsCharactersNotBytes)
{
    const Case cases[] = {
        {"Polish", &kNameEntry, {"ł", "u", "c", "j", "a"}, "łucja", "łucja     ", false},
        {"Cyrillic, accepted with three", &kNameEntry, {"А", "н", "н", "\r"}, "Анн", "Анн     ", true},
        {"Chinese, two are a name: each is wide", &kNameEntry, {"小", "明", "\r"}, "小明", "小明     ", true},
        {"Chinese, one is not", &kNameEntry, {"明", "\r"}, "明", "明     ", false},
        {"Chinese, three are", &kNameEntry, {"小", "明", "明", "\r"}, "小明明", "小明明     ", true},
        {"Backspace takes a whole character", &kNameEntry, {"Ж", "я", "\b"}, "Ж", "Ж     ", false},
        {"a word after a blank keeps its non-Latin letter", &kNameEntry, {"b", "o", " ", "ж"}, "Bo ж", "Bo ж     ", false},
        {"seventeen Cyrillic letters: the last replaces the 16th",
         &kNameEntry,
         {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "й", "к", "л", "м", "н", "о", "п", "р"},
         "абвгдежзийклмнор",
         "абвгдежзийклмнор     ",
         false},
        {"Enter cuts sixteen Chinese characters to fifteen",
         &kNameEntry,
         {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "百", "千", "万", "亿", "兆", "京", "\r"},
         "一二三四五六七八九十百千万亿兆",
         "一二三四五六七八九十百千万亿兆     ",
         true},
        {"emoji count one each", &kAnswerEntry, {"😀", "😀", "\b"}, "😀", "😀   ", false},
        {"right-to-left letters are kept in the order typed", &kNameEntry, {"ש", "ל", "ו", "ם"}, "שלום",
         "שלום     ", false},
    };
    expectEach(cases);
}

// A character made of several code points counts once and goes whole: the entry asks where
// characters begin, so with grapheme rules "e" and a combining acute are one.
TEST(TextEntry, aCharacterOfSeveralCodePointsIsOneAndGoesWhole)
{
    // U+0301 (combining acute) and U+200D (zero-width joiner) join the code point before
    // them, and the joiner the one after it too: enough of the grapheme rules for this test.
    const CharacterStarts joined = [](std::string_view text) {
        std::vector<std::size_t> starts;
        bool afterJoiner = false;
        for (const std::size_t at : codePointStarts(text)) {
            const std::string_view rest = text.substr(at);
            const bool joiner = rest.substr(0, 3) == "\xE2\x80\x8D";
            if (!joiner && !afterJoiner && rest.substr(0, 2) != "\xCC\x81")
                starts.push_back(at);
            afterJoiner = joiner;
        }
        return starts;
    };
    const Text eAcute = "e\xCC\x81";
    const Text family = "👩\u200D👧";
    EXPECT_EQ(typeInto(kNameEntry, {"j", "o", "s", "e", "\xCC\x81", "\b"}, {}, joined).buffer, "Jos");
    EXPECT_EQ(typeInto(kNameEntry, {"a", "b", eAcute, "\r"}, {}, joined).accepted, true);
    EXPECT_EQ(typeInto(kAnswerEntry, {family, "1", "\b", "\b"}, {}, joined).buffer, "");
    // Sixteen characters, the last of two code points: Enter takes it off whole.
    std::vector<std::string> sixteen = keys("abcdefghijklmno");
    sixteen.push_back(eAcute);
    sixteen.push_back("\r");
    EXPECT_EQ(typeInto(kNameEntry, sixteen, {}, joined).buffer, "Abcdefghijklmno");
}

// Enough of the grapheme rules for names typed key by key: combining accents, Devanagari and
// Bengali vowel signs and virama (which joins the consonant after it), the zero-width joiner
// (which joins both sides), emoji skin tones, and regional indicators in pairs.
std::vector<std::size_t> graphemeStarts(std::string_view text)
{
    const std::vector<std::size_t> offsets = codePointStarts(text);
    const std::u32string codePoints = codePointsOf(text);
    std::vector<std::size_t> starts;
    char32_t previous = 0;
    int indicatorsInRun = 0;
    for (std::size_t k = 0; k < codePoints.size(); ++k) {
        const char32_t c = codePoints[k];
        const bool indicator = c >= 0x1F1E6 && c <= 0x1F1FF;
        const bool extends = (c >= 0x0300 && c <= 0x036F) || (c >= 0x093E && c <= 0x094D) ||
            (c >= 0x09BE && c <= 0x09CD) || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF) || previous == 0x200D ||
            previous == 0x094D || previous == 0x09CD ||
            (indicator && indicatorsInRun % 2 == 1);
        indicatorsInRun = indicator ? indicatorsInRun + 1 : 0;
        if (!extends || starts.empty())
            starts.push_back(offsets[k]);
        previous = c;
    }
    return starts;
}

// At the limit, a key that only adds to the last character stays with it: the name that is
// kept never holds a piece of a character, nor a piece on the character before.
TEST(TextEntry, aKeyThatAddsToTheLastCharacterNeverLandsOnTheOneBefore)
{
    const Text fifteen = "Marie-christine";
    struct Case {
        const char* name;
        std::vector<std::string> keys; // typed after the fifteen letters, then Enter
    };
    const Case cases[] = {
        {"e and a combining acute", {"e", "\u0301"}},
        {"a hand and a skin tone", {"👋", "🏽"}},
        {"a family joined key by key", {"👨", "\u200D", "👩", "\u200D", "👧"}},
        {"a flag of two indicators", {"🇩", "🇪"}},
        {"a Devanagari letter and its vowel sign", {"न", "ी"}},
        {"two characters of several keys each", {"e", "\u0301", "n", "\u0303"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> typed = keys("marie-christine");
        typed.insert(typed.end(), c.keys.begin(), c.keys.end());
        typed.push_back("\r");
        const Typed result = typeInto(kNameEntry, typed, {}, graphemeStarts);
        EXPECT_TRUE(result.accepted) << c.name;
        EXPECT_EQ(result.buffer, fifteen) << c.name;
    }

    // Seventeen characters of two keys each: the 16th is replaced whole, and the 15th keeps one
    // accent.
    std::vector<std::string> seventeen;
    for (int k = 0; k < 17; ++k) {
        seventeen.push_back("न");
        seventeen.push_back("ी");
    }
    const Typed typed = typeInto(kNameEntry, seventeen, {}, graphemeStarts);
    EXPECT_EQ(graphemeStarts(typed.buffer).size(), 16U);
    EXPECT_EQ(codePointsOf(typed.buffer).size(), 32U);
    seventeen.push_back("\r");
    EXPECT_EQ(typeInto(kNameEntry, seventeen, {}, graphemeStarts).buffer.size(), Text("नी").size() * 15);

    // The answer entry follows the same rule.
    EXPECT_EQ(typeInto(kAnswerEntry, {"1", "2", "3", "4", "5", "e", "\u0301", "\r"}, {}, graphemeStarts).buffer,
              "12345");
}

// A name is long enough at more than two, counting a wide character as two and a spacing
// vowel sign as a letter: short names of scripts where a character is a syllable get in,
// two Latin letters still do not.
// A platform may count the characters of a text anew once more of it follows: Qt's rules
// split a mark from the letter before it once a Myanmar letter comes later in the text. The
// entry still holds at most bound + 1 characters, the new one last.
TEST(TextEntry, staysWithinItsBoundWhereTheCharactersBeforeAreCountedAnew)
{
    // "a" followed by "'" is one character, unless an "M" stands anywhere in the text.
    const CharacterStarts recounting = [](std::string_view text) {
        std::vector<std::size_t> starts;
        const bool split = text.find('M') != std::string_view::npos;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!split && text[i] == '\'' && i > 0 && text[i - 1] == 'a')
                continue;
            starts.push_back(i);
        }
        return starts;
    };
    const Typed typed = typeInto(kAnswerEntry, {"a'", "1", "2", "3", "4", "M"}, {}, recounting);
    EXPECT_LE(recounting(typed.buffer).size(), kAnswerEntry.bound + 1);
    EXPECT_EQ(typed.buffer.back(), 'M');
    EXPECT_EQ(typed.buffer.substr(0, 2), "a'");
}

TEST(TextEntry, nameLengthCountsWideCharactersAndSpacingVowelSigns)
{
    struct Case {
        const char* name;
        std::size_t length;
    };
    const Case cases[] = {
        {"Bo", 2},       {"Ann", 3},     {"李明", 4},     {"민준", 4},      {"ゆき", 4},
        {"राम", 3},      {"सीता", 4},     {"लक्ष्मी", 3},    {"রাম", 3},      {"ＡＢ", 4},
        {"Jo\u0301", 2}, {"Жо", 2},      {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameLength(c.name, graphemeStarts), c.length) << c.name;
    EXPECT_TRUE(typeInto(kNameEntry, {"र", "ा", "म", "\r"}, {}, graphemeStarts).accepted);
    EXPECT_FALSE(typeInto(kNameEntry, {"b", "o", "\r"}, {}, graphemeStarts).accepted);
}

// Korean typed as conjoining letters, one key each, is kept as the syllables a reader sees.
TEST(TextEntry, koreanTypedLetterByLetterIsKeptAsSyllables)
{
    const std::vector<std::string> jamo = {"\u1100", "\u1175", "\u11B7", "\u1106", "\u1175", "\u11AB",
                                           "\u110C", "\u116E", "\u11AB"};
    Typed typed = typeInto(kNameEntry, jamo, {}, graphemeStarts);
    EXPECT_EQ(typed.buffer, "김민준");
    EXPECT_EQ(typeInto(kNameEntry, {"\b"}, typed.buffer, graphemeStarts).buffer, "김민");
}

TEST(TextEntry, illFormedUtf8FromTheKeyboardBecomesAReplacementCharacter)
{
    const Typed typed = typeInto(kNameEntry, {"a", "\xFF", "\xC3", "\xED\xA0\x80", "b"});
    // Each key gives one character: a byte that starts nothing, a cut-off sequence and a
    // surrogate's encoding each become one U+FFFD.
    EXPECT_EQ(typed.buffer, "A\uFFFD\uFFFD\uFFFDb");
    EXPECT_EQ(validUtf8(typed.buffer), typed.buffer);
}

TEST(TextEntry, ofAKeyOfSeveralCharactersTakesTheFirst)
{
    EXPECT_EQ(enterCharacter("Ann", "xyz", kNameEntry).buffer, "Annx");
    EXPECT_EQ(enterCharacter("", "ab", kNameEntry).character, "A");
    // Enter followed by more is Enter.
    const EntryStep enter = enterCharacter("Ann", "\r\r", kNameEntry);
    EXPECT_TRUE(enter.accepted);
    EXPECT_EQ(enter.buffer, "Ann");
}

TEST(TextEntry, reportsTheCharacterAsAppended)
{
    EXPECT_EQ(enterCharacter("", "a", kNameEntry).character, "A");
    EXPECT_EQ(enterCharacter("A", "b", kNameEntry).character, "b");
    EXPECT_EQ(enterCharacter("A ", "z", kNameEntry).character, "Z");
    EXPECT_EQ(enterCharacter("A ", "ж", kNameEntry).character, "ж");
}

TEST(TextEntry, backspaceAndEnterAlsoCutAnOverlongBuffer)
{
    // A buffer at Bound + 1 loses its last character on Enter, but Backspace only once.
    EXPECT_EQ(enterCharacter("123456", kEnter, kAnswerEntry).buffer, "12345");
    EXPECT_EQ(enterCharacter("123456", kBackspace, kAnswerEntry).buffer, "12345");
    EXPECT_EQ(enterCharacter("12345😀", kEnter, kAnswerEntry).buffer, "12345");
}

} // namespace
