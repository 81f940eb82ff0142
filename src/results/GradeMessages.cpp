// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GradeMessages.h"

#include <array>
#include <string>

namespace {

struct Message {
    const char* grade;
    const char* sentence; // %1 is the player's name
};

constexpr std::array<Message, 13> kMessages = {{
    {"F ", "Try again, %1. I know you can do better!"},
    {"D-", "Time to study, %1! Try again!"},
    {"D ", "Time to study, %1! You can do better!"},
    {"D+", "Time to study, %1! You can do it!"},
    {"C-", "You can do better, %1. I know you can!"},
    {"C ", "You did average, %1. You can do better!"},
    {"C+", "You did okay, %1. Try again!"},
    {"B-", "You did good, %1. Try again!"},
    {"B ", "You did good, %1! You can do better!"},
    {"B+", "You did good, %1! Want to try again?"},
    {"A-", "You did very good, %1! Try again!"},
    {"A ", "You did very well, %1. Good Job!"},
    {"A+", "Great job, %1. You did excellent!"},
}};

} // namespace

std::optional<Text> gradeMessage(const Text& grade, const Text& playerName, const TTranslate& translate)
{
    for (const Message& message : kMessages) {
        if (grade == message.grade)
            return fillIn(translate(message.sentence), {playerName});
    }
    return std::nullopt;
}

Text correctAnswersCaption(std::int32_t correct, const TTranslate& translate)
{
    return fillIn(translate("Correct: %1"), {std::to_string(correct)});
}

Text wrongAnswersCaption(std::int32_t wrong, const TTranslate& translate)
{
    return fillIn(translate("Wrong : %1"), {std::to_string(wrong)});
}

Text scoreAnswersCaption(std::int32_t score, const TTranslate& translate)
{
    return fillIn(translate("Score  : %1%"), {std::to_string(score)});
}

Text gradeAnswersCaption(const Text& grade, const TTranslate& translate)
{
    return fillIn(translate("Grade : %1"), {grade});
}
