// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Scoring.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each row is either converted to its value or must throw with the text quoted in the message.
// Blanks may lead but not trail, a tab is no blank, and a sign cannot be combined with "$".
TEST(TextToInteger, acceptsBlanksSignsAndHexAndNothingElse)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Hex may fill all 32 bits, so "$FFFFFFFF" reads as -1, while "$100000000" needs a 33rd bit
    // and is refused. Decimal numbers must fit the signed range.
    const Case cases[] = {
        {"007", 7}, {"+7", 7}, {"$7", 7}, {" 7", 7}, {"   -12", -12}, {"$fF", 255}, {"$FFFFFFFF", -1},
        {"-2147483648", INT32_MIN}, {"2147483647", INT32_MAX}, {"0", 0}, {"-0", 0},
        {"7 ", std::nullopt}, {"1.5", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt},
        {"-", std::nullopt}, {"+", std::nullopt}, {"$", std::nullopt}, {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt}, {"99999999999", std::nullopt}, {"$100000000", std::nullopt},
        {"- 7", std::nullopt}, {"+$7", std::nullopt}, {"$-7", std::nullopt}, {"\t7", std::nullopt},
        {"A", std::nullopt}, {"7x", std::nullopt}, {"$g", std::nullopt},
        // Digits of other scripts are not digits here, whatever the script.
        {"١٢", std::nullopt}, {"１２", std::nullopt}, {"7٣", std::nullopt}, {"€5", std::nullopt},
    };
    for (const Case& c : cases) {
        if (c.value) {
            EXPECT_EQ(TextToInteger(c.text), *c.value) << c.text;
        } else {
            // A plain try block rather than EXPECT_THROW, because the wording is checked too;
            // ADD_FAILURE is reached when nothing was thrown.
            try {
                TextToInteger(c.text);
                ADD_FAILURE() << "accepted '" << c.text << "'";
            } catch (const ConversionError& error) {
                EXPECT_EQ(std::string(error.what()), "'" + std::string(c.text) + "' is not a valid integer value");
            }
        }
    }
}

// A child answers in the digits their keyboard types; one answer holds one system of digits.
TEST(AnswerToInteger, takesTheDigitsOfOneSystemAndQuotesTheAnswerAsTypedWhenRefused)
{
    struct Case {
        const char* typed;
        std::optional<std::int32_t> value;
    };
    // Signs, blanks and "$" work with these digits too: "$١٠" is hex 10, so 16. "٠۰" is refused
    // although both are zeros, since they belong to two systems.
    const Case cases[] = {
        {"42", 42}, {"٤٢", 42}, {"۴۲", 42}, {"४२", 42}, {"৪২", 42}, {"４２", 42}, {" -٧", -7}, {"+٠", 0},
        {"$١٠", 16}, {"٠٠٧", 7},
        {"4٢", std::nullopt}, {"٠۰", std::nullopt}, {"٧ ", std::nullopt}, {"ب", std::nullopt},
        {"１.５", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt}, {"٢١٤٧٤٨٣٦٤٨", std::nullopt},
    };
    for (const Case& c : cases) {
        if (c.value) {
            EXPECT_EQ(AnswerToInteger(c.typed), *c.value) << c.typed;
        } else {
            try {
                AnswerToInteger(c.typed);
                ADD_FAILURE() << "accepted '" << c.typed << "'";
            } catch (const ConversionError& error) {
                // The message must hold the digits as typed, not their converted form.
                EXPECT_EQ(error.message(), "'" + std::string(c.typed) + "' is not a valid integer value");
            }
        }
    }
}

TEST(GradeScale, changesAtEveryBoundary)
{
    // The rows pair the last percentage of one grade with the first of the next, as 59 and 60.
    // Grades are two characters wide, with a blank where there is no sign; "A+" needs the full
    // 100.
    const std::pair<int, const char*> cases[] = {
        {0, "F "},  {59, "F "}, {60, "D-"}, {62, "D-"}, {63, "D "}, {66, "D "}, {67, "D+"}, {69, "D+"},
        {70, "C-"}, {72, "C-"}, {73, "C "}, {76, "C "}, {77, "C+"}, {79, "C+"}, {80, "B-"}, {82, "B-"},
        {83, "B "}, {86, "B "}, {87, "B+"}, {89, "B+"}, {90, "A-"}, {92, "A-"}, {93, "A "}, {99, "A "},
        {100, "A+"},
    };
    for (const auto& [percent, grade] : cases)
        EXPECT_EQ(GradeScale(percent), grade) << percent;
}

TEST(ExpectedResult, usesWholeNumberArithmetic)
{
    // The operands stand in the order of the question, which matters for subtraction and division:
    // 12 - 5 is 7.
    EXPECT_EQ(expectedResult({7, 5, Subject::Addition}), 12);
    EXPECT_EQ(expectedResult({12, 5, Subject::Subtraction}), 7);
    EXPECT_EQ(expectedResult({9, 3, Subject::Multiplication}), 27);
    EXPECT_EQ(expectedResult({12, 3, Subject::Division}), 4);
}

} // namespace
