// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/ResultsFile.h"

#include <gtest/gtest.h>

namespace {

TSessionState twoAnswers()
{
    TSessionState session{};
    // One past the two answers, so entries 1 and 2 are the ones written.
    session.QuestionNo = 3;
    session.QuestionLog[1] = "12 \xC3\xB7 3"; // "12 ÷ 3"
    session.AnswerLog[1] = "4";
    session.CheckLog[1] = "";
    session.QuestionLog[2] = "7 - 5";
    session.AnswerLog[2] = "-1";
    session.CheckLog[2] = "x";
    return session;
}

TEST(ResultsBytes, aNewFileHoldsTheSectionAndEveryKeyInWindows1252WithCrLf)
{
    // The two UTF-8 bytes of the division sign become the one byte 0xF7, and an empty mark still
    // gets its line, with nothing after the equals sign.
    EXPECT_EQ(newResultsFileBytes(resultsFileEntries(twoAnswers())),
              "[RESULTS]\r\nQuestion1=12 \xF7 3\r\nAnswer1=4\r\nCheck1=\r\n"
              "Question2=7 - 5\r\nAnswer2=-1\r\nCheck2=x\r\n");
}

TEST(ResultsBytes, noAnswerGivesNoBytes)
{
    TSessionState session{};
    session.QuestionNo = 1;
    // Without entries even the section line is left out.
    EXPECT_EQ(newResultsFileBytes(resultsFileEntries(session)), "");
}

} // namespace
