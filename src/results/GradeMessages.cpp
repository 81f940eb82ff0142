// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GradeMessages.h"

#include <array>
#include <string>

namespace {

struct Message {
    const char* grade;
    const char* beginning;
    const char* ending;
};

constexpr std::array<Message, 13> kMessages = {{
    {"F ", "Try again, ", ". I know you can do better!"},
    {"D-", "Time to study, ", "! Try again!"},
    {"D ", "Time to study, ", "! You can do better!"},
    {"D+", "Time to study, ", "! You can do it!"},
    {"C-", "You can do better, ", ". I know you can!"},
    {"C ", "You did average, ", ". You can do better!"},
    {"C+", "You did okay, ", ". Try again!"},
    {"B-", "You did good, ", ". Try again!"},
    {"B ", "You did good, ", "! You can do better!"},
    {"B+", "You did good, ", "! Want to try again?"},
    {"A-", "You did very good, ", "! Try again!"},
    {"A ", "You did very well, ", ". Good Job!"},
    {"A+", "Great job, ", ". You did excellent!"},
}};

} // namespace

std::optional<Text> gradeMessage(const Text& grade, const Text& playerName)
{
    for (const Message& message : kMessages) {
        if (grade == message.grade)
            return Text(message.beginning) + playerName + message.ending;
    }
    return std::nullopt;
}

Text correctAnswersCaption(std::int32_t correct)
{
    return "Correct: " + std::to_string(correct);
}

Text wrongAnswersCaption(std::int32_t wrong)
{
    return "Wrong : " + std::to_string(wrong);
}

Text scoreAnswersCaption(std::int32_t score)
{
    return "Score  : " + std::to_string(score) + "%";
}

Text gradeAnswersCaption(const Text& grade)
{
    return "Grade : " + grade;
}
