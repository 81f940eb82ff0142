// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FormFixture.h"

namespace {

// A hundred questions that all time out, 5 seconds each, started at 23:55:00 so that the
// run crosses midnight: every time-out is counted once, none is lost and none doubled.
class LongRun : public FormFixture {};

TEST_F(LongRun, aHundredTimeOutsAcrossMidnightAreCountedOnceEach)
{
    clock.set(23, 55, 0);
    startQuiz({&FormControls::CheckBox1, &FormControls::CheckBox2, &FormControls::CheckBox3, &FormControls::CheckBox4},
              &FormControls::RadioButton4, &FormControls::CheckBox5); // 5 seconds
    int ticks = 0;
    int questionShownAt = 0;
    int lastQuestion = 1;
    while (session.QuestionNo <= 100 && ticks < 1000) {
        tickOneSecond();
        ++ticks;
        if (session.QuestionNo != lastQuestion) {
            // Each question waits exactly its 5 seconds, then the next one is shown.
            ASSERT_EQ(session.QuestionNo, lastQuestion + 1) << "at tick " << ticks;
            ASSERT_EQ(ticks - questionShownAt, 5) << "question " << lastQuestion;
            questionShownAt = ticks;
            lastQuestion = session.QuestionNo;
        }
    }
    EXPECT_EQ(ticks, 500);
    EXPECT_EQ(session.QuestionNo, 101);
    EXPECT_EQ(session.WrongCount, 100);
    EXPECT_EQ(session.CorrectCount, 0);
    for (int i = 1; i <= 100; ++i) {
        EXPECT_EQ(session.AnswerLog[i], "-1") << i;
        EXPECT_EQ(session.CheckLog[i], "x") << i;
    }
    EXPECT_EQ(clock.now.day, 16); // the run went past midnight
    EXPECT_EQ(boxes.shown.back().text, "You have finished.");
    EXPECT_FALSE(form->controls().Alarm1->Enabled());

    // Long after, nothing more arrives.
    for (int i = 0; i < 100; ++i)
        tickOneSecond();
    EXPECT_EQ(session.WrongCount, 100);
}

} // namespace
