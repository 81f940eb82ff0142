// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Question.h"
#include "game/Scoring.h"
#include "support/FormFixture.h"

#include <optional>
#include <sstream>

namespace {


// Plays the quiz through its window with typed answers and one-second clock ticks, then checks the
// labels, logs, beeps, boxes and results that follow. The helpers read the question from the
// screen, so a test can answer right or wrong without knowing which numbers were drawn. An answer
// or a time-out moves the session to the next question, and Escape or the hundredth answer leads
// to the results. The clock has to be set before the quiz starts, because the first deadline is
// counted from it.
class QuizScreen : public FormFixture {
public:
    void SetUp() override
    {
        FormFixture::SetUp();
        clock.set(10, 0, 0, 250);
        startQuiz({&FormControls::CheckBox1, &FormControls::CheckBox2, &FormControls::CheckBox3, &FormControls::CheckBox4},
                  &FormControls::RadioButton4, &FormControls::CheckBox7); // all four subjects, 0 - 20, 15 seconds
        ASSERT_EQ(form->Caption(), "Quorvel - Question #1");
    }

    // The answer to the question the window shows, worked out from its text.
    int rightAnswer() const
    {
        // Reads a text of the form "7 + 5 =", which would give 12. It works only while the
        // question is on screen, since a conversion error blanks this label. The checks are EXPECT
        // because ASSERT needs a function returning void, and the fallback to Addition lets the
        // helper return after a failed check instead of throwing.
        std::istringstream question(form->controls().Prob->Caption());
        int first = 0;
        int second = 0;
        std::string op;
        std::string equals;
        question >> first >> op >> second >> equals;
        EXPECT_EQ(equals, "=");
        const std::optional<Subject> operation = subjectOfOperator(op);
        EXPECT_TRUE(operation) << op;
        return expectedResult({first, second, operation.value_or(Subject::Addition)});
    }

    void answer(int value)
    {
        type(QString::number(value));
        press(Qt::Key_Return);
    }
    void answerRight() { answer(rightAnswer()); }
    // One more than the right answer is still a valid integer, so it is judged wrong and not
    // refused with a conversion error.
    void answerWrong() { answer(rightAnswer() + 1); }

    // Lets the deadline of the question on screen pass, tick by tick.
    void letTimeRunOut()
    {
        // One tick more than the 15-second limit. The extra tick falls into the next question's
        // own 15 seconds, so one call gives one time-out.
        for (int i = 0; i < 16; ++i)
            tickOneSecond();
    }

    std::vector<std::string> labels() const
    {
        return {form->controls().Scr->Caption(), form->controls().Crt->Caption(), form->controls().Wrn->Caption(), form->controls().Grd->Caption()};
    }
};

TEST_F(QuizScreen, firstQuestionShowsTheStartingTotalsAndArmsTheDeadline)
{
    // Before any answer the score stands at 100% and the grade is N, not a letter earned by that
    // score.
    EXPECT_EQ(labels(), (std::vector<std::string>{"Score: 100%", "Correct: 0", "Wrong: 0", "Grade: N"}));
    EXPECT_EQ(form->controls().Prob->Caption(), questionText(questionIn(session)));
    EXPECT_TRUE(form->controls().Alarm1->Enabled());
    EXPECT_EQ(form->controls().Alarm1->Hour(), 10);
    EXPECT_EQ(form->controls().Alarm1->Minute(), 0);
    EXPECT_EQ(form->controls().Alarm1->Second(), 15);
    EXPECT_EQ(form->controls().Alarm1->AmPm, TAmPm::am);
}

TEST_F(QuizScreen, aRightAnswerCountsScoresLogsAndBeepsAfterTheLog)
{
    // Taken before answering, because the answer moves the session on to question 2.
    const Text question = questionLogText(questionIn(session));
    const int right = rightAnswer();
    int questionNoAtBeep = 0;
    // Records how far the session had come when the beep sounded: 2 means that question 1 was
    // already logged and counted.
    beeper.onBeep = [&](BeepKind) { questionNoAtBeep = session.QuestionNo; };
    answer(right);

    EXPECT_EQ(labels(), (std::vector<std::string>{"Score: 100%", "Correct: 1", "Wrong: 0", "Grade: A+"}));
    EXPECT_EQ(beeper.beeps, std::vector<BeepKind>{BeepKind::Default});
    EXPECT_EQ(questionNoAtBeep, 2);
    EXPECT_EQ(session.AnswerLog[1], std::to_string(right));
    EXPECT_EQ(session.QuestionLog[1], question);
    EXPECT_EQ(session.CheckLog[1], "");
    EXPECT_EQ(session.QuestionNo, 2);
    EXPECT_EQ(form->Caption(), "Quorvel - Question #2");
    EXPECT_EQ(session.AnswerText, "");
    EXPECT_EQ(form->controls().Label6->Caption(), "");
}

TEST_F(QuizScreen, aWrongAnswerBeepsBeforeTheLog)
{
    // Starts as true so that the test also fails if no beep comes at all.
    bool loggedAtBeep = true;
    beeper.onBeep = [&](BeepKind) { loggedAtBeep = !session.CheckLog[1].empty() || session.QuestionNo != 1; };
    answerWrong();

    EXPECT_EQ(labels(), (std::vector<std::string>{"Score: 0%", "Correct: 0", "Wrong: 1", "Grade: F "}));
    EXPECT_EQ(beeper.beeps, std::vector<BeepKind>{BeepKind::Exclamation});
    EXPECT_FALSE(loggedAtBeep);
    EXPECT_EQ(session.CheckLog[1], "x");
}

TEST_F(QuizScreen, scoresTruncateAndGradesFollow)
{
    // Two right out of three is 66.67%, cut to 66 and not rounded to 67. Further down, three out
    // of seven is 42.86%, cut to 42.
    answerRight();
    answerRight();
    answerWrong();
    EXPECT_EQ(session.Score, 66);
    EXPECT_EQ(session.Grade, "D ");
    answerWrong();
    answerWrong();
    answerWrong();
    answerRight();
    EXPECT_EQ(session.Score, 42); // 3 right out of 7
    EXPECT_EQ(session.Grade, "F ");
    // Each judged question adds to just one of the two counts, and the question on screen is not
    // counted yet: 3 + 4 = 8 - 1.
    EXPECT_EQ(session.CorrectCount + session.WrongCount, session.QuestionNo - 1);
}

TEST_F(QuizScreen, anEmptySendDoesNothing)
{
    press(Qt::Key_Return);
    EXPECT_EQ(session.QuestionNo, 1);
    EXPECT_TRUE(beeper.beeps.empty());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(QuizScreen, answersAreLoggedExactlyAsSent)
{
    // Leading zeros, a plus sign and a dollar sign before hexadecimal digits are all accepted. For
    // a right answer of 12 the three texts would be "0012", "+12" and "$c", and the log keeps the
    // text and not the number.
    const std::vector<std::string> spellings = {"00", "+", "$"};
    for (const std::string& prefix : spellings) {
        const int right = rightAnswer();
        const QString sent = QString::fromStdString(prefix) + QString::number(right, prefix == "$" ? 16 : 10);
        // The log is indexed by question number, which moves on as soon as the answer is judged.
        const int before = session.QuestionNo;
        type(sent);
        press(Qt::Key_Return);
        EXPECT_EQ(session.AnswerLog[before], sent.toStdString());
        EXPECT_EQ(session.CheckLog[before], "");
    }
    EXPECT_EQ(session.CorrectCount, 3);
}

TEST_F(QuizScreen, anInvalidAnswerShowsTheConversionErrorAndKeepsEverything)
{
    type("1.5");
    press(Qt::Key_Return);
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{
                               {MessageKind::Error, "Quorvel 3.1", "'1.5' is not a valid integer value."}}));
    EXPECT_EQ(session.QuestionNo, 1);
    EXPECT_EQ(session.CorrectCount + session.WrongCount, 0);
    EXPECT_EQ(session.AnswerText, "1.5");
    EXPECT_EQ(form->controls().Label6->Caption(), "1.5   ");
    // The failed conversion leaves the question text blank although the question stays open and
    // its deadline keeps running.
    EXPECT_EQ(form->controls().Prob->Caption(), "");
    EXPECT_TRUE(form->controls().Alarm1->Enabled());
    EXPECT_TRUE(beeper.beeps.empty());

    // The question still times out.
    letTimeRunOut();
    EXPECT_EQ(session.AnswerLog[1], "-1");
    EXPECT_EQ(session.QuestionNo, 2);
}

// The typed 4 is dropped: the log gets -1 as for an untouched question, and the entry is empty for
// the next one.
TEST_F(QuizScreen, aTimeOutReplacesAHalfTypedAnswer)
{
    type("4");
    letTimeRunOut();
    EXPECT_EQ(session.AnswerLog[1], "-1");
    EXPECT_EQ(session.CheckLog[1], "x");
    EXPECT_EQ(session.WrongCount, 1);
    EXPECT_EQ(beeper.beeps, std::vector<BeepKind>{BeepKind::Exclamation});
    EXPECT_EQ(form->Caption(), "Quorvel - Question #2");
    EXPECT_EQ(session.AnswerText, "");
    // The next question has a deadline of its own, 15 seconds on.
    EXPECT_TRUE(form->controls().Alarm1->Enabled());
    EXPECT_EQ(form->controls().Alarm1->Second(), 30);
}

// The question times out while the box is still open, so the session is already at question 2 when
// the box closes. The interrupted send must then add nothing: one wrong answer is counted and the
// second log entry stays empty.
TEST_F(QuizScreen, aTimeOutWhileTheConversionErrorBoxIsOpenCountsOnce)
{
    boxes.whileOpen = [this](const ShownBox&) {
        boxes.whileOpen = nullptr;
        letTimeRunOut();
    };
    type("x");
    press(Qt::Key_Return);
    EXPECT_EQ(session.QuestionNo, 2);
    EXPECT_EQ(session.WrongCount, 1);
    EXPECT_EQ(session.AnswerLog[1], "-1");
    EXPECT_EQ(session.AnswerLog[2], "");
}

TEST_F(QuizScreen, exitAtQuestionSevenLogsSixAndShowsTheResults)
{
    // Even values of i answer right and odd ones wrong, which gives three of each and a score of
    // 50%.
    for (int i = 0; i < 6; ++i)
        (i % 2 ? answerWrong() : answerRight());
    ASSERT_EQ(form->Caption(), "Quorvel - Question #7");
    press(Qt::Key_Escape);

    EXPECT_EQ(session.QuestionNo, 7);
    EXPECT_EQ(session.CorrectCount, 3);
    EXPECT_EQ(session.WrongCount, 3);
    EXPECT_FALSE(session.QuestionLog[6].empty());
    // The question on screen at the exit is neither logged nor counted as wrong.
    EXPECT_TRUE(session.QuestionLog[7].empty());
    EXPECT_FALSE(form->controls().Alarm1->Enabled());
    EXPECT_EQ(form->Caption(), "Quorvel - Results");
    EXPECT_EQ(shownControls(), (std::set<std::string>{"Image1", "Image2", "CorAns", "WrnAns", "ScrAns", "GrdAns",
                                                      "ResName", "PrtBtn", "ResBtn"}));
    EXPECT_EQ(form->controls().ResName->Caption(), "Try again, Ann. I know you can do better!");
    EXPECT_EQ(form->controls().CorAns->Caption(), "Correct: 3");
    EXPECT_EQ(form->controls().WrnAns->Caption(), "Wrong : 3");
    EXPECT_EQ(form->controls().ScrAns->Caption(), "Score  : 50%");
    EXPECT_EQ(form->controls().GrdAns->Caption(), "Grade : F ");
    EXPECT_EQ(session.ResultMessage, form->controls().ResName->Caption());
}

TEST_F(QuizScreen, exitBeforeAnyAnswerShowsNoMessage)
{
    clickAt(form->controls().NoBtn->geometry().center()); // lands on ExtBtn, which covers the send button
    EXPECT_EQ(form->Caption(), "Quorvel - Results");
    EXPECT_EQ(session.QuestionNo, 1);
    EXPECT_EQ(session.Grade, "N");
    EXPECT_EQ(session.Score, 100);
    EXPECT_EQ(form->controls().ResName->Caption(), "");
    EXPECT_EQ(session.ResultMessage, "");
    EXPECT_EQ(form->controls().GrdAns->Caption(), "Grade : N");
    EXPECT_EQ(form->controls().ScrAns->Caption(), "Score  : 100%");
}

struct GradeMessageCase {
    const char* name;
    int answers;
    // Counted from zero like the loop in the test, so 3 makes the fourth answer wrong, while -1
    // matches no answer.
    int wrongAt; // the one wrong answer, or -1
    const char* message;
    const char* grade;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Failures then show the case name instead of raw bytes.
void PrintTo(const GradeMessageCase& c, std::ostream* out)
{
    *out << c.name;
}

class GradeMessages : public QuizScreen, public ::testing::WithParamInterface<GradeMessageCase> {};

TEST_P(GradeMessages, surroundThePlayersNameOnAFullWidthLine)
{
    for (int i = 0; i < GetParam().answers; ++i)
        (i == GetParam().wrongAt ? answerWrong() : answerRight());
    press(Qt::Key_Escape);
    EXPECT_EQ(form->controls().ResName->Caption(), GetParam().message);
    EXPECT_EQ(form->controls().GrdAns->Caption(), std::string("Grade : ") + GetParam().grade);
    EXPECT_EQ(form->controls().ResName->x(), 0);
    EXPECT_EQ(form->controls().ResName->width(), 473);
}

INSTANTIATE_TEST_SUITE_P(
    Grades, GradeMessages,
    ::testing::Values(GradeMessageCase{"sixOfSeven", 7, 3, "You did good, Ann! You can do better!", "B "}, // 85 %
                      GradeMessageCase{"oneOfOne", 1, -1, "Great job, Ann. You did excellent!", "A+"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every tenth answer is wrong, which gives 90 right and 10 wrong. The clock does not tick while
// the questions are answered, so no time-out can disturb these counts. The flag starts as false
// and is set only inside the box, so a finished box that never opens fails the test too.
TEST_F(QuizScreen, aWholeGameEndsWithTheFinishedBoxAndNoTimeOutAfterIt)
{
    bool alarmOffWhileBoxOpen = false;
    boxes.whileOpen = [&](const ShownBox& box) {
        if (box.text == "You have finished.") {
            alarmOffWhileBoxOpen = !form->controls().Alarm1->Enabled();
            letTimeRunOut(); // waiting past the last deadline changes nothing
        }
    };
    for (int i = 1; i <= 100; ++i) {
        ASSERT_EQ(form->Caption(), "Quorvel - Question #" + std::to_string(i));
        (i % 10 == 0 ? answerWrong() : answerRight());
    }
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{MessageKind::Custom, "Quorvel 3.1", "You have finished."}}));
    EXPECT_TRUE(alarmOffWhileBoxOpen);
    EXPECT_EQ(session.QuestionNo, 101);
    EXPECT_EQ(session.CorrectCount, 90);
    EXPECT_EQ(session.WrongCount, 10);
    EXPECT_EQ(session.Grade, "A-");
    EXPECT_EQ(form->Caption(), "Quorvel - Results");
    EXPECT_EQ(beeper.beeps.size(), 100u);
    for (int i = 1; i <= 100; ++i)
        EXPECT_FALSE(session.QuestionLog[i].empty());

    letTimeRunOut();
    EXPECT_EQ(session.WrongCount, 10);
    type("5\r");
    EXPECT_EQ(session.AnswerText, "");
}

TEST_F(QuizScreen, okOnTheResultsOpensTheClosingScreenAndWritesTheFile)
{
    answerRight();
    answerWrong();
    press(Qt::Key_Escape);
    press(Qt::Key_Return); // ResBtn, the default button
    EXPECT_EQ(form->Caption(), "Quorvel - Results");
    EXPECT_EQ(shownControls(), (std::set<std::string>{"Image1", "Image2", "Label7", "BitBtn3"}));
    // Two answered questions give three entries each. The last one is the mark of question 2, "x"
    // because that answer was wrong.
    ASSERT_EQ(profile.writes.size(), 6u);
    EXPECT_EQ(profile.writes[0].key, "Question1");
    EXPECT_EQ(profile.writes[5], (ProfileWriteRecord{"RESULTS", "Check2", "x", session.ResultsDir + "tolvek.dat"}));

    press(Qt::Key_Return); // BitBtn3 ends the program
    EXPECT_EQ(exit.calls, 1);
}

struct ShownAt {
    int hour, minute, second;
};

void PrintTo(const ShownAt& at, std::ostream* out)
{
    *out << at.hour << ":" << at.minute << ":" << at.second;
}

// Derives from FormFixture and not from QuizScreen, whose SetUp would start a quiz at 10:00 before
// the test could set its own time.
class QuestionShownAt : public FormFixture, public ::testing::WithParamInterface<ShownAt> {};

TEST_P(QuestionShownAt, timesOutAfterItsLimitWhateverTheTime)
{
    clock.set(GetParam().hour, GetParam().minute, GetParam().second);
    startQuiz({&FormControls::CheckBox1}, &FormControls::RadioButton1, &FormControls::CheckBox7); // 15 seconds
    // The message is evaluated only when the assertion fails, and then the list has a first
    // element to read.
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
    ASSERT_NE(form->controls().Prob->Caption(), "");
    // Fourteen ticks must leave question 1 open, and the fifteenth must close it, so a deadline
    // one second early or late is caught.
    for (int s = 1; s < 15; ++s)
        tickOneSecond();
    EXPECT_EQ(session.QuestionNo, 1);
    tickOneSecond();
    EXPECT_EQ(session.QuestionNo, 2);
    EXPECT_EQ(session.AnswerLog[1], "-1");
}

// From 23:59:50 the deadline falls at 00:00:05 on the next day, and from 23:59:59 at 00:00:14. The
// start at 00:00:10 stays within its day, and 12:59:50 carries into the next hour, to 13:00:05.
INSTANTIATE_TEST_SUITE_P(AroundMidnight, QuestionShownAt,
                         ::testing::Values(ShownAt{23, 59, 50}, ShownAt{0, 0, 10}, ShownAt{23, 59, 59},
                                           ShownAt{12, 59, 50}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // parts of the time are joined with underscores, as in at23_59_50.
                             return "at" + std::to_string(info.param.hour) + "_" + std::to_string(info.param.minute)
                                    + "_" + std::to_string(info.param.second);
                         });

} // namespace
