// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Text.h"

#include <array>
#include <stdexcept>
#include <cstdint>
#include <string>

inline constexpr int kQuestionCount = 100;

// One text per question, indexed by question number 1 to 100. A number outside that range is
// refused with std::out_of_range in every build.
class QuestionTexts {
public:
    Text& operator[](int questionNo) { return m_entries.at(index(questionNo)); }
    const Text& operator[](int questionNo) const { return m_entries.at(index(questionNo)); }

private:
    static std::size_t index(int questionNo)
    {
        if (questionNo < 1 || questionNo > kQuestionCount)
            throw std::out_of_range("question number " + std::to_string(questionNo) + " is outside 1 to 100");
        return static_cast<std::size_t>(questionNo - 1);
    }

    std::array<Text, kQuestionCount> m_entries{};
};

// Everything the game knows about the one session of a run. There is one instance,
// value-initialised (every text empty, every number 0) where the game is put together,
// before the window exists. The quiz model (Quiz) makes every change to it during the game;
// the window and the results read it.
struct TSessionState {
    Text PlayerName;
    Text AnswerText;
    Text ProgramDir;
    // Where the results file goes, with its trailing separator: the program's directory, or
    // the player's own data folder for the game where the program's directory cannot be
    // written (an installed game). Chosen once at start-up.
    Text ResultsDir;
    std::int32_t SubjectMask = 0;
    std::int32_t NumberRange = 0;
    std::int32_t TimeLimit = 0;
    std::int32_t QuestionNo = 0;
    std::int32_t Score = 0;
    std::int32_t CorrectCount = 0;
    std::int32_t WrongCount = 0;
    std::int32_t FirstOperand = 0;
    std::int32_t SecondOperand = 0;
    Text Grade;
    Text Operator;
    Text ResultMessage;
    QuestionTexts AnswerLog;
    QuestionTexts QuestionLog;
    QuestionTexts CheckLog;
};
