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
    {"F ", TRANSLATABLE("Quorvel", "Try again, %1. I know you can do better!")},
    {"D-", TRANSLATABLE("Quorvel", "Time to study, %1! Try again!")},
    {"D ", TRANSLATABLE("Quorvel", "Time to study, %1! You can do better!")},
    {"D+", TRANSLATABLE("Quorvel", "Time to study, %1! You can do it!")},
    {"C-", TRANSLATABLE("Quorvel", "You can do better, %1. I know you can!")},
    {"C ", TRANSLATABLE("Quorvel", "You did average, %1. You can do better!")},
    {"C+", TRANSLATABLE("Quorvel", "You did okay, %1. Try again!")},
    {"B-", TRANSLATABLE("Quorvel", "You did good, %1. Try again!")},
    {"B ", TRANSLATABLE("Quorvel", "You did good, %1! You can do better!")},
    {"B+", TRANSLATABLE("Quorvel", "You did good, %1! Want to try again?")},
    {"A-", TRANSLATABLE("Quorvel", "You did very good, %1! Try again!")},
    {"A ", TRANSLATABLE("Quorvel", "You did very well, %1. Good Job!")},
    {"A+", TRANSLATABLE("Quorvel", "Great job, %1. You did excellent!")},
}};

} // namespace

std::optional<Text> gradeMessage(const Text& grade, const Text& playerName, const TTranslate& translation)
{
    for (const Message& message : kMessages) {
        if (grade == message.grade)
            return fillIn(translation(message.sentence), {playerName});
    }
    return std::nullopt;
}

Text correctAnswersCaption(std::int32_t correct, const TTranslate& translation)
{
    return fillIn(translation(TRANSLATABLE("Quorvel", "Correct: %1")), {std::to_string(correct)});
}

Text wrongAnswersCaption(std::int32_t wrong, const TTranslate& translation)
{
    return fillIn(translation(TRANSLATABLE("Quorvel", "Wrong : %1")), {std::to_string(wrong)});
}

Text scoreAnswersCaption(std::int32_t score, const TTranslate& translation)
{
    return fillIn(translation(TRANSLATABLE("Quorvel", "Score  : %1%")), {std::to_string(score)});
}

Text gradeAnswersCaption(const Text& grade, const TTranslate& translation)
{
    return fillIn(translation(TRANSLATABLE("Quorvel", "Grade : %1")), {grade});
}
