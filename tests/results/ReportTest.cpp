// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/Report.h"

#include <gtest/gtest.h>

namespace {

// A session with `answered` questions: question k is "k + 1", answered k + 1, every third
// one wrong and every fifth one timed out ("-1", wrong).
bool timedOut(int k)
{
    return k % 5 == 0;
}

// QuestionNo is one past the last answered question, so a session without answers has 1. The logs
// are filled from index 1, and entry 0 stays as it was.
TSessionState sessionWith(int answered)
{
    TSessionState s{};
    s.PlayerName = "Ann Lee";
    s.QuestionNo = answered + 1;
    s.CorrectCount = answered - answered / 3;
    s.WrongCount = answered / 3;
    // Without answers the score is set to 100, as the division would be by zero. Otherwise the
    // fraction is dropped: three answered, two of them right, give 200 / 3 = 66.
    s.Score = answered ? s.CorrectCount * 100 / answered : 100;
    s.Grade = answered ? "B " : "N";
    s.ResultMessage = "You did good, Ann Lee! You can do better!";
    for (int k = 1; k <= answered; ++k) {
        s.QuestionLog[k] = std::to_string(k) + " + 1";
        s.AnswerLog[k] = timedOut(k) ? "-1" : std::to_string(k + 1);
        s.CheckLog[k] = k % 3 == 0 || timedOut(k) ? "x" : "";
    }
    return s;
}

// Where each entry lands: (number k, x of its column, y of its row).
struct Entry {
    int k, x, y;
};

// `entries` follows the order of the items, row by row, not the order of the questions. The places
// expected put columns 900 apart from x = 100 and rows 75 apart from y = 400; each row moves the
// message 75 down from 550.
void expectLayout(int answered, const std::vector<Entry>& entries, int messageY)
{
    SCOPED_TRACE(answered);
    const TSessionState s = sessionWith(answered);
    const std::vector<TPrintItem> items = BuildReport(s);
    // Title, summary and message make three items, and each entry adds three. A wrong count stops
    // here, before the indexing below can run past the end.
    ASSERT_EQ(items.size(), 3 + 3 * entries.size());
    EXPECT_EQ(items[0], (TPrintItem{100, 100,
                                    "Quorvel Results for Ann Lee!     Total Questions: " + std::to_string(answered)}));
    EXPECT_EQ(items[1].X, 100);
    EXPECT_EQ(items[1].Y, 175);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const std::size_t at = 2 + 3 * i;
        const bool wrong = e.k % 3 == 0 || timedOut(e.k);
        EXPECT_EQ(items[at], (TPrintItem{e.x, e.y, wrong ? "x" : ""}));
        EXPECT_EQ(items[at + 1], (TPrintItem{e.x + 50, e.y, std::to_string(e.k)}));
        EXPECT_EQ(items[at + 2], (TPrintItem{e.x + 180, e.y,
                                            std::to_string(e.k) + " + 1 = " + (timedOut(e.k) ? "-1" : std::to_string(e.k + 1))}));
    }
    EXPECT_EQ(items.back(), (TPrintItem{100, messageY, s.ResultMessage}));
}

TEST(Report, fillsThreeColumnsTopToBottom)
{
    expectLayout(0, {}, 550);
    expectLayout(1, {{1, 100, 400}}, 625);
    expectLayout(2, {{1, 100, 400}, {2, 1000, 400}}, 625);
    expectLayout(3, {{1, 100, 400}, {2, 1000, 400}, {3, 1900, 400}}, 625);
    // Four questions over three columns need two rows. Columns fill first: 1 and 2 in the first, 3
    // and 4 in the second, none in the third.
    expectLayout(4, {{1, 100, 400}, {3, 1000, 400}, {2, 100, 475}, {4, 1000, 475}}, 700);
    expectLayout(5, {{1, 100, 400}, {3, 1000, 400}, {5, 1900, 400}, {2, 100, 475}, {4, 1000, 475}}, 700);
}

TEST(Report, ofAHundredQuestionsHasThirtyFourRows)
{
    const std::vector<TPrintItem> items = BuildReport(sessionWith(100));
    ASSERT_EQ(items.size(), 303u);
    // Row 1: entries 1, 35 and 69; the last row holds 34 and 68 only.
    EXPECT_EQ(items[3].Text, "1");
    EXPECT_EQ(items[6], (TPrintItem{1050, 400, "35"}));
    EXPECT_EQ(items[9], (TPrintItem{1950, 400, "69"}));
    // The last three items are this number, its question and the message. Row 34 stands at 400 +
    // 33 * 75 = 2875.
    EXPECT_EQ(items[items.size() - 3], (TPrintItem{1050, 2875, "68"}));
    EXPECT_EQ(items.back().Y, 3100);
}

TEST(Report, summaryLineKeepsItsBlanksAndTheGradesTrailingBlank)
{
    TSessionState s = sessionWith(3);
    s.CorrectCount = 2;
    s.WrongCount = 1;
    s.Score = 66;
    s.Grade = "D ";
    EXPECT_EQ(BuildReport(s)[1].Text, "Correct Answers: 2   Wrong Answers: 1   Score: 66%   Grade: D ");
}

} // namespace
