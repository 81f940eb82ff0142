// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz model plays whole games without a window: setup with its messages in their
// order, a hundred questions with right and wrong answers and time-outs, the end of the quiz
// and an early exit. Every change to the session record happens here.

#include "game/Quiz.h"
#include "game/Scoring.h"
#include "game/Messages.h"
#include "game/Setup.h"
#include "support/SteppedClock.h"

#include <gtest/gtest.h>

#include <limits>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A sound as it was played, with the game as it stood at that moment.
struct Heard {
    BeepKind kind;
    // Tells whether the quiz had already moved on when the sound came: for question 8 it reads 8
    // before that step and 9 after it.
    int questionNoThen;
    int loggedThen; // questions in the log
};

// Drives one quiz through its public calls and reads the effects straight from the session record
// the quiz works on. googletest builds a new fixture for each test, so no game carries over, but
// within a test each call meets the phase that the calls before it left.
class QuizModel : public ::testing::Test {
public:
    QuizModel()
    {
        // The quiz is already built here, since members are initialised before this body runs. It
        // still sees this time because it reads the fixture's own clock: with a limit of 15
        // seconds the first deadline is 10:00:15.
        clock.set(10, 0, 0, 250);
    }

    // Types a text key by key into the name or the answer.
    void typeName(const std::string& keys)
    {
        for (const char key : keys)
            quiz.typeName(std::string(1, key));
    }
    void typeAnswer(const std::string& keys)
    {
        for (const char key : keys)
            quiz.typeAnswer(std::string(1, key));
    }

    // Name, all four subjects, numbers 0 - 20, 15 seconds: the first question is drawn.
    void startGame()
    {
        // The carriage return is Enter, which accepts the name. Without an accepted name the next
        // call would throw QuizPhaseError.
        typeName("ann\r");
        // A failing ASSERT returns from the function it stands in, so a refused screen ends this
        // helper but not the test that called it. It also requires the helper to return void.
        ASSERT_TRUE(quiz.chooseSubjects({true, true, true, true}).passed);
        ASSERT_TRUE(quiz.chooseRange(20, false, "").passed);
        ASSERT_TRUE(quiz.chooseTime(15).passed);
        question = quiz.nextQuestion();
    }

    int rightAnswer() const
    {
        // Computed from the question the record holds now, so it must be read before answer()
        // draws the next one. As an argument of answer() it is evaluated in time.
        return expectedResult(questionIn(session));
    }

    // Sends an answer, or lets the time run out on a half-typed one, and draws the next
    // question, as the window does.
    AnswerOutcome answer(const std::string& text, bool timesOut = false)
    {
        typeAnswer(text);
        const std::optional<AnswerOutcome> checked = timesOut ? quiz.timeOut() : quiz.checkAnswer();
        EXPECT_TRUE(checked.has_value());
        // An empty result has already failed the check above; value_or then lets the helper go on
        // with a default outcome instead of reading an empty optional.
        const AnswerOutcome outcome = checked.value_or(AnswerOutcome{});
        // After the hundredth answer a further nextQuestion() would throw QuizPhaseError, so
        // question then keeps the last one drawn.
        if (!outcome.finished)
            question = quiz.nextQuestion();
        return outcome;
    }
    // The typed 12 must not reach the log: a time-out is logged as -1, whatever stood in the
    // answer.
    AnswerOutcome timeOut() { return answer("12", true); }

    int logged() const
    {
        // The log is counted from 1, so question i is in slot i, and an empty text means that the
        // question has not been logged yet.
        int count = 0;
        for (int i = 1; i <= kQuestionCount; ++i)
            count += session.QuestionLog[i].empty() ? 0 : 1;
        return count;
    }

    // Keep session, clock and heard above quiz: members are built in this order and destroyed in
    // reverse, and the quiz and its sound callback use all three.
    TSessionState session{};
    SteppedClock clock;
    std::vector<Heard> heard;
    // The callback copies the question number and log count while the quiz is still inside its
    // call. Read after the call, both would look the same whether the sound came before or after
    // the logging.
    Quiz quiz{session, clock, codePointStarts, [this](BeepKind kind) { heard.push_back({kind, session.QuestionNo, logged()}); }};
    QuestionOutcome question;
};

// Walks one quiz through the screens in order, so each refusal is followed by a valid choice that
// the next screen depends on.
TEST_F(QuizModel, setupRefusesEachScreenWithItsMessageInOrder)
{
    typeName("ann\r");
    EXPECT_EQ(session.PlayerName, "Ann");

    SetupOutcome subjects = quiz.chooseSubjects({false, false, false, false});
    ASSERT_TRUE(subjects.notice);
    EXPECT_EQ(subjects.notice->kind, MessageKind::Error);
    EXPECT_STREQ(subjects.notice->text.english, messages::kNoSubject.english);
    EXPECT_FALSE(subjects.passed);
    EXPECT_EQ(session.SubjectMask, 0);
    subjects = quiz.chooseSubjects({true, false, false, true});
    EXPECT_TRUE(subjects.passed);
    EXPECT_FALSE(subjects.notice);
    // The first and fourth boxes give 1 + 8 = 9.
    EXPECT_EQ(session.SubjectMask, 9);

    // One message per press, in the order the checks run.
    const struct {
        const char* name;
        std::optional<std::int32_t> preset;
        bool other;
        const char* text;
        const char* message; // null: passes
        // True only where a typed text was refused; with nothing typed there is nothing to empty.
        bool emptied;
        // Compared only in rows that pass; the 0 in a refused row is not checked.
        int range;
    } ranges[] = {
        {"nothing chosen", std::nullopt, false, "", messages::kNoRange.english, false, 0},
        {"own number, none typed", std::nullopt, true, "", messages::kNoNumber.english, false, 0},
        {"own number with a leading zero", std::nullopt, true, "07", messages::kBadNumber.english, true, 0},
        {"own number in another script", std::nullopt, true, "٧", messages::kBadNumber.english, true, 0},
        {"own number 99", std::nullopt, true, "99", nullptr, false, 99},
        {"numbers 0 - 12", 12, false, "7", nullptr, false, 12},
    };
    // All rows share one quiz, which shows that a range may be chosen again after one has passed:
    // 99 is replaced by 12. The last row also shows that a typed 7 is ignored when a preset is
    // chosen.
    for (const auto& c : ranges) {
        const SetupOutcome outcome = quiz.chooseRange(c.preset, c.other, c.text);
        EXPECT_EQ(outcome.passed, c.message == nullptr) << c.name;
        EXPECT_EQ(outcome.emptyOtherNumber, c.emptied) << c.name;
        if (c.message) {
            // ASSERT rather than EXPECT, because the next lines dereference the notice.
            ASSERT_TRUE(outcome.notice) << c.name;
            EXPECT_EQ(outcome.notice->kind, MessageKind::Error) << c.name;
            EXPECT_STREQ(outcome.notice->text.english, c.message) << c.name;
        } else {
            EXPECT_FALSE(outcome.notice) << c.name;
            EXPECT_EQ(session.NumberRange, c.range) << c.name;
        }
    }

    SetupOutcome time = quiz.chooseTime(std::nullopt);
    EXPECT_FALSE(time.passed);
    EXPECT_STREQ(time.notice->text.english, messages::kNoTime.english);
    // The question number leaves 0 only when a time limit passes, not when one is refused.
    EXPECT_EQ(session.QuestionNo, 0);
    time = quiz.chooseTime(10);
    EXPECT_TRUE(time.passed);
    // Unlike the subjects and the range, a time limit that passes brings a notice too, so a notice
    // alone does not mean refusal.
    EXPECT_EQ(time.notice->kind, MessageKind::Information);
    EXPECT_STREQ(time.notice->text.english, messages::kReady.english);
    EXPECT_EQ(session.TimeLimit, 10);
    EXPECT_EQ(session.QuestionNo, 1);
    // Before any answer the score stands at 100 and the grade at N; the share of right answers
    // replaces the score from the first answer on.
    EXPECT_EQ(session.Score, 100);
    EXPECT_EQ(session.Grade, "N");
}

TEST_F(QuizModel, aWholeGameOfAHundredQuestionsWithTimeOutsEndsWithTheFinishedBox)
{
    startGame();
    EXPECT_EQ(question.deadline.hour, 10);
    EXPECT_EQ(question.deadline.second, 15);
    int right = 0;
    for (int i = 1; i <= 100; ++i) {
        ASSERT_EQ(session.QuestionNo, i);
        clock.advance(3);
        std::ostringstream shown;
        shown << session.FirstOperand << " " << session.Operator << " " << session.SecondOperand << " =";
        ASSERT_EQ(question.questionText, shown.str());
        AnswerOutcome outcome;
        // The time-out is tested first, so question 70, a multiple of both 10 and 7, is a
        // time-out. That makes 10 time-outs and 13 wrong answers, leaving 77 right.
        if (i % 10 == 0) {
            outcome = timeOut();
            EXPECT_EQ(session.AnswerLog[i], "-1");
        } else if (i % 7 == 0) {
            outcome = answer(std::to_string(rightAnswer() + 1));
        } else {
            outcome = answer(std::to_string(rightAnswer()));
            ++right;
        }
        EXPECT_EQ(outcome.finished, i == 100);
        EXPECT_EQ(quiz.phase(), i == 100 ? QuizPhase::Finished : QuizPhase::Asking);
        EXPECT_EQ(session.CorrectCount + session.WrongCount, i);
        // Whole-number division cuts the fraction off: after question 7, with six right, 600 / 7
        // gives 85.
        EXPECT_EQ(session.Score, session.CorrectCount * 100 / i);
        EXPECT_EQ(session.AnswerText, "");
    }
    // The number ends one past the last question, so it is no valid index for the logs by then.
    EXPECT_EQ(session.QuestionNo, 101);
    EXPECT_EQ(session.CorrectCount, right);
    EXPECT_EQ(session.WrongCount, 100 - right);
    // With a hundred questions the count of right answers is also the percentage, here 77.
    EXPECT_EQ(session.Grade, GradeScale(right));
    // One sound for each question, time-outs included. It must hold before the loop below indexes
    // heard.
    ASSERT_EQ(heard.size(), 100u);
    for (int i = 1; i <= 100; ++i) {
        // Repeats the rule by which the first loop chose its answers; change both together.
        const bool wrong = i % 10 == 0 || i % 7 == 0;
        EXPECT_EQ(session.CheckLog[i], wrong ? "x" : "") << i;
        EXPECT_FALSE(session.QuestionLog[i].empty()) << i;
        // The wrong-answer sound before the question is logged, the right one after.
        const Heard& sound = heard[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(sound.kind, wrong ? BeepKind::Exclamation : BeepKind::Default) << i;
        EXPECT_EQ(sound.questionNoThen, wrong ? i : i + 1) << i;
        // Question 7 is wrong and sounds with 6 logged; question 8 is right and sounds with 8
        // logged.
        EXPECT_EQ(sound.loggedThen, wrong ? i - 1 : i) << i;
    }
}

TEST_F(QuizModel, theSoundComesBeforeTheLogForAWrongAnswerAndAfterItForARightOne)
{
    startGame();
    const struct {
        bool right;
        const char* mark;
        BeepKind sound;
        int loggedThen;
        int questionNoThen;
    } expected[] = {{false, "x", BeepKind::Exclamation, 0, 1}, {true, "", BeepKind::Default, 2, 3}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = expected[i];
        const AnswerOutcome outcome = answer(std::to_string(rightAnswer() + (e.right ? 0 : 1)));
        EXPECT_EQ(outcome.right, e.right) << i;
        EXPECT_EQ(outcome.mark, e.mark) << i;
        // at() throws if a sound is missing, where an index past the end would be undefined.
        EXPECT_EQ(heard.at(i).kind, e.sound) << i;
        EXPECT_EQ(heard.at(i).loggedThen, e.loggedThen) << i;
        EXPECT_EQ(heard.at(i).questionNoThen, e.questionNoThen) << i;
    }
}

TEST_F(QuizModel, anAnswerThatIsNoNumberChangesNothingAndCanBeCorrected)
{
    startGame();
    typeAnswer("1x");
    // The conversion fails before anything is counted, logged or sounded, and the question stays
    // open, so the keys below are still accepted.
    EXPECT_THROW(quiz.checkAnswer(), ConversionError);
    EXPECT_EQ(session.QuestionNo, 1);
    EXPECT_EQ(session.WrongCount, 0);
    EXPECT_EQ(session.AnswerText, "1x");
    EXPECT_TRUE(heard.empty());
    quiz.typeAnswer("\b");
    quiz.typeAnswer("\b");
    EXPECT_FALSE(quiz.hasAnswer());
}

TEST_F(QuizModel, leavingEarlyKeepsWhatWasAnsweredAndTheMessage)
{
    startGame();
    // Even turns are right and odd ones wrong, three of each. Question 7 is then drawn but never
    // answered, so it has a number but no log entry.
    for (int i = 0; i < 6; ++i)
        answer(std::to_string(i % 2 ? rightAnswer() + 1 : rightAnswer()));
    // finish() may be called in the middle of a question. It passes the grade and name to this
    // function and keeps the text it returns.
    quiz.finish([](const Text& grade, const Text& name) {
        return std::optional<Text>("Try again, " + name + ". I know you can do better! " + grade);
    });
    EXPECT_EQ(session.QuestionNo, 7);
    EXPECT_EQ(session.CorrectCount, 3);
    EXPECT_EQ(session.WrongCount, 3);
    EXPECT_FALSE(session.QuestionLog[6].empty());
    EXPECT_TRUE(session.QuestionLog[7].empty());
    // The grade arrives as F with a trailing blank, which is why the message ends in one.
    EXPECT_EQ(session.ResultMessage, "Try again, Ann. I know you can do better! F ");
    // Over comes from finish(); the hundredth answer alone leads only to Finished.
    EXPECT_EQ(quiz.phase(), QuizPhase::Over);
}

TEST_F(QuizModel, leavingBeforeAnyAnswerKeepsNoMessage)
{
    startGame();
    // An empty optional leaves the stored message empty.
    quiz.finish([](const Text&, const Text&) { return std::optional<Text>(); }); // grade "N": no message
    EXPECT_EQ(session.ResultMessage, "");
}

// Every call the phase does not allow is refused with an error, in every build, and changes
// nothing: the front end cannot drive the rules into undefined behaviour.
TEST(QuizPhases, refuseEveryCallTheirPhaseDoesNotAllow)
{
    const auto noMessage = [](const Text&, const Text&) { return std::optional<Text>(); };
    struct Case {
        const char* name;
        // Must make allowed calls only: it runs outside the EXPECT_THROW, so an error here would
        // fail the test before the call in question is tried.
        std::function<void(Quiz&)> reach; // from a fresh quiz to the phase
        std::function<void(Quiz&)> call;
    };
    // The steps below build on one another, each taking a fresh quiz a little further through the
    // game.
    const auto named = [](Quiz& quiz) {
        for (const char key : std::string("ann\r"))
            quiz.typeName(std::string(1, key));
    };
    const auto asking = [named](Quiz& quiz) {
        named(quiz);
        quiz.chooseSubjects({true, false, false, false});
        quiz.chooseRange(10, false, "");
        quiz.chooseTime(5);
    };
    const auto finished = [asking](Quiz& quiz) {
        asking(quiz);
        // Drawing and answering have to alternate, as a second draw without an answer is refused.
        // The loop stops short of finish(), so the phase is Finished and not Over.
        for (int i = 0; i < kQuestionCount; ++i) {
            quiz.nextQuestion();
            quiz.timeOut();
        }
    };
    const auto subjectsChosen = [named](Quiz& quiz) {
        named(quiz);
        quiz.chooseSubjects({true, false, false, false});
    };
    const auto drawn = [asking](Quiz& quiz) {
        asking(quiz);
        quiz.nextQuestion();
    };
    const auto answered = [drawn](Quiz& quiz) {
        drawn(quiz);
        // Whether 7 is right does not matter; it only has to be a number, so that the check
        // succeeds and leaves the quiz between two questions.
        quiz.typeAnswer("7");
        quiz.checkAnswer();
    };
    const Case cases[] = {
        {"an answer before setup", named, [](Quiz& quiz) { quiz.typeAnswer("7"); }},
        {"a time limit before subjects and range", named, [](Quiz& quiz) { quiz.chooseTime(15); }},
        {"a range before the subjects", named, [](Quiz& quiz) { quiz.chooseRange(10, false, ""); }},
        {"a time limit before the range", subjectsChosen, [](Quiz& quiz) { quiz.chooseTime(15); }},
        {"a time limit after a refused range",
         [subjectsChosen](Quiz& quiz) { subjectsChosen(quiz); quiz.chooseRange(std::nullopt, false, ""); },
         [](Quiz& quiz) { quiz.chooseTime(15); }},
        {"a time limit after refused subjects",
         [named](Quiz& quiz) {
             named(quiz);
             quiz.chooseSubjects({true, false, false, false});
             quiz.chooseRange(10, false, "");
             // Refusing the second choice of subjects takes back the first, so the range that
             // passed earlier no longer opens the way to the time limit.
             quiz.chooseSubjects({false, false, false, false});
         },
         [](Quiz& quiz) { quiz.chooseTime(15); }},
        {"a second question before the first is answered", drawn, [](Quiz& quiz) { quiz.nextQuestion(); }},
        {"typing between two questions", answered, [](Quiz& quiz) { quiz.typeAnswer("4"); }},
        {"typing before the first question", asking, [](Quiz& quiz) { quiz.typeAnswer("4"); }},
        {"an answer checked before setup", named, [](Quiz& quiz) { quiz.checkAnswer(); }},
        {"a question before setup", named, [](Quiz& quiz) { quiz.nextQuestion(); }},
        {"setup before the name", [](Quiz&) {}, [](Quiz& quiz) { quiz.chooseSubjects({true, true, true, true}); }},
        {"a check before the first question", asking, [](Quiz& quiz) { quiz.checkAnswer(); }},
        {"a time-out before the first question", asking, [](Quiz& quiz) { quiz.timeOut(); }},
        {"setup after the quiz has begun", asking, [](Quiz& quiz) { quiz.chooseTime(60); }},
        {"a name after the quiz has begun", asking, [](Quiz& quiz) { quiz.typeName("x"); }},
        {"a 101st answer", finished, [](Quiz& quiz) { quiz.timeOut(); }},
        {"a 101st answer checked", finished, [](Quiz& quiz) { quiz.checkAnswer(); }},
        {"a question after the end", finished, [](Quiz& quiz) { quiz.nextQuestion(); }},
        {"typing after the end", finished, [](Quiz& quiz) { quiz.typeAnswer("1"); }},
        {"the end twice", [finished, noMessage](Quiz& quiz) { finished(quiz); quiz.finish(noMessage); },
         [noMessage](Quiz& quiz) { quiz.finish(noMessage); }},
    };
    for (const Case& c : cases) {
        TSessionState session{};
        SteppedClock clock;
        Quiz quiz{session, clock, codePointStarts, [](BeepKind) {}};
        c.reach(quiz);
        // A copy taken after reach, so that only the effect of the refused call is compared.
        const TSessionState before = session;
        const QuizPhase phase = quiz.phase();
        EXPECT_THROW(c.call(quiz), QuizPhaseError) << c.name;
        EXPECT_EQ(quiz.phase(), phase) << c.name;
        EXPECT_EQ(session.QuestionNo, before.QuestionNo) << c.name;
        EXPECT_EQ(session.WrongCount + session.CorrectCount, before.WrongCount + before.CorrectCount) << c.name;
        EXPECT_EQ(session.AnswerText, before.AnswerText) << c.name;
    }
}

// Values no screen offers: a range outside 0 to 99 or a time limit outside 1 to 60 seconds
// would overflow the arithmetic or set a deadline in the past.
TEST(QuizSetup, refusesARangeOrATimeLimitNoScreenOffers)
{
    const auto named = [](Quiz& quiz) {
        for (const char key : std::string("ann\r"))
            quiz.typeName(std::string(1, key));
        // Goes past the name to the subjects, so the range is the next choice due and a
        // QuizPhaseError cannot hide the error under test.
        quiz.chooseSubjects({false, false, true, true});
    };
    // -1 and 100 lie just outside the accepted range, where a check that is off by one would show.
    for (const std::int32_t range : {-7, -1, 100, std::numeric_limits<std::int32_t>::max()}) {
        TSessionState session{};
        SteppedClock clock;
        Quiz quiz{session, clock, codePointStarts, [](BeepKind) {}};
        named(quiz);
        EXPECT_THROW(quiz.chooseRange(range, false, ""), std::invalid_argument) << range;
        // The refused value must not count as a choice, so the time limit is still out of turn.
        EXPECT_THROW(quiz.chooseTime(15), QuizPhaseError) << "no range has passed: " << range;
    }
    for (const std::int32_t seconds : {-30, 0, 61, std::numeric_limits<std::int32_t>::min()}) {
        TSessionState session{};
        SteppedClock clock;
        Quiz quiz{session, clock, codePointStarts, [](BeepKind) {}};
        named(quiz);
        quiz.chooseRange(99, false, "");
        EXPECT_THROW(quiz.chooseTime(seconds), std::invalid_argument) << seconds;
        EXPECT_EQ(quiz.phase(), QuizPhase::Setup) << seconds;
        // After the error the quiz can go on, and 60, the highest limit, is accepted.
        EXPECT_EQ(quiz.chooseTime(60).passed, true);
    }
}

TEST(QuestionTexts, refuseANumberOutsideOneToAHundredInEveryBuild)
{
    QuestionTexts texts;
    texts[1] = "first";
    texts[100] = "last";
    // 0 and 101 are the nearest numbers outside; 0 would be valid if the texts were counted from
    // 0.
    for (const int outside : {0, 101, -1})
        EXPECT_THROW(texts[outside], std::out_of_range) << outside;
    EXPECT_EQ(texts[1], "first");
}

TEST(Deadline, crossesMidnightLikeAnyOtherSecond)
{
    // 23:59:50 plus 15 seconds is 00:00:05, so the hour wraps to 0 instead of reaching 24.
    EXPECT_EQ(deadlineAfter({23, 59, 50, 0}, 15).hour, 0);
    EXPECT_EQ(deadlineAfter({23, 59, 50, 0}, 15).second, 5);
}

} // namespace
