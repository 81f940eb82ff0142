// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Writing.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

// A translation of the writing texts alone; every other text stays English.
Translator translation(std::map<std::string, std::string> texts)
{
    return [texts = std::move(texts)](const Translatable& text) -> Text {
        const auto found = texts.find(text.english);
        return found != texts.end() ? found->second : keepEnglish(text);
    };
}

const Text kFsi = "\u2068";
const Text kPdi = "\u2069";

TEST(Writing, comesFromTheTranslationAndFallsBackToLeftToRightAndAsciiDigits)
{
    const Writing english = writingOf(keepEnglish);
    EXPECT_FALSE(english.rightToLeft);
    EXPECT_EQ(english.digits[7], "7");

    const Writing arabic = writingOf(translation({{"LTR", "RTL"}, {"0123456789", "٠١٢٣٤٥٦٧٨٩"}}));
    EXPECT_TRUE(arabic.rightToLeft);
    EXPECT_EQ(arabic.digits[0], "٠");
    EXPECT_EQ(arabic.digits[9], "٩");

    // Nine digits are no set of digits: the numbers stay readable.
    const Writing broken = writingOf(translation({{"0123456789", "٠١٢٣٤٥٦٧٨"}}));
    EXPECT_EQ(broken.digits[8], "8");
}

TEST(Writing, writesEveryDigitSystemInTheLanguagesDigits)
{
    const Writing arabic = writingOf(translation({{"0123456789", "٠١٢٣٤٥٦٧٨٩"}}));
    EXPECT_EQ(withDigits("Score: 100%", arabic), "Score: ١٠٠%");
    EXPECT_EQ(withDigits("12:05:09", arabic), "١٢:٠٥:٠٩");
    // A clock the platform gave in Devanagari digits, for a language that reads 0 to 9.
    EXPECT_EQ(withDigits("१२:०५", writingOf(keepEnglish)), "12:05");
    EXPECT_EQ(withDigits("", arabic), "");
}

TEST(Writing, answersDigitsBecomeAsciiOnlyFromOneSystem)
{
    struct Case {
        const char* typed;
        std::optional<Text> ascii;
    };
    const Case cases[] = {
        {"42", "42"},
        {"٤٢", "42"},         // Arabic-Indic
        {"۴۲", "42"},         // Extended Arabic-Indic
        {"४२", "42"},         // Devanagari
        {"৪২", "42"},         // Bengali
        {"４２", "42"},       // full-width
        {" -٧", " -7"},       // the blank and sign stay as typed
        {"$١A", "$1A"},       // the letters of a hexadecimal number stay
        {"abc", "abc"},       // no digits: nothing to convert, the number rules refuse it later
        {"4٢", std::nullopt}, // ASCII and Arabic-Indic
        {"٠۰", std::nullopt}, // the two Arabic systems are two systems
        {"０0", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(asciiDigits(c.typed), c.ascii) << c.typed;
}

TEST(Writing, setsApartOnlyTheTextThatCouldTurnTheSentence)
{
    const Writing leftToRight = writingOf(keepEnglish);
    const Writing rightToLeft = writingOf(translation({{"LTR", "RTL"}}));
    struct Case {
        const char* name;
        Text text;
        const Writing* sentence;
        Text shown;
    };
    const Case cases[] = {
        {"a Latin name in an English sentence", "Ann Lee", &leftToRight, "Ann Lee"},
        {"digits and blanks", " 12", &leftToRight, " 12"},
        {"an Arabic letter", "ب", &leftToRight, kFsi + "ب" + kPdi},
        {"a Hebrew and Latin name", "נועה Lee", &leftToRight, kFsi + "נועה Lee" + kPdi},
        {"a right-to-left mark alone turns a sentence", "\u200F0", &leftToRight, kFsi + "\u200F0" + kPdi},
        {"any text in a right-to-left sentence", "Ann", &rightToLeft, kFsi + "Ann" + kPdi},
        {"nothing to set apart", "", &rightToLeft, ""},
        // The player's own isolates are balanced, so ours closes where it should.
        {"an unclosed isolate is closed", "\u2067ب", &leftToRight, kFsi + "\u2067ب" + kPdi + kPdi},
        {"a stray closing isolate is left out", "ب\u2069x", &leftToRight, kFsi + "بx" + kPdi},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isolatedIn(c.text, *c.sentence), c.shown) << c.name;
}

} // namespace
