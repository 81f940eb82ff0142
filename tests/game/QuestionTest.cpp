// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Question.h"
#include "game/Quiz.h"
#include "game/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

TimeOfDay at(int hour, int minute, int second, int millisecond = 0)
{
    return {hour, minute, second, millisecond};
}

TEST(Random, followsItsDefinitionFromAKnownSeed)
{
    // 00:00:01.000 UTC is the seed 1000. Each step: seed := seed × 134775813 + 1 mod 2^32,
    // result := (seed × range) >> 32. Worked out by hand from the definition.
    RandomGenerator random;
    random.SeedFromClock(at(0, 0, 1));
    EXPECT_EQ(random.RandomSeed, 1000u);
    // The step comes before the result: 1000 becomes 1631826825, about 0.38 of 2^32, and 0.38 of
    // 100 is cut down to 37.
    EXPECT_EQ(random.NextRandom(100), 37);
    EXPECT_EQ(random.RandomSeed, 1631826825u);
    EXPECT_EQ(random.NextRandom(100), 69);
    EXPECT_EQ(random.RandomSeed, 3006080430u);
    EXPECT_EQ(random.NextRandom(20), 7);
    // The result is 0, but the seed still takes a step, as the next line shows. Returning early
    // for an empty range would shift every later draw.
    EXPECT_EQ(random.NextRandom(0), 0);
    EXPECT_EQ(random.RandomSeed, 2331664900u);
}

TEST(Random, seedIsTheMillisecondsSinceMidnight)
{
    RandomGenerator random;
    random.SeedFromClock(at(23, 59, 59, 999));
    // The largest seed a clock can give, 24 hours less one millisecond; it fits the 32-bit seed
    // without wrapping.
    EXPECT_EQ(random.RandomSeed, 86399999u);
}

TEST(Random, coversItsWholeRangeAndNothingBeyond)
{
    // Every value of a range comes up, each about as often as the others, and none outside it;
    // a range of 0 always gives 0.
    for (const int range : {1, 2, 7, 13, 100}) {
        RandomGenerator random;
        random.SeedFromClock(at(12, 34, 56, 789));
        std::map<int, int> seen;
        // Scaled by the range so that each value is expected 2000 times whatever the range is. The
        // seed is fixed, so the counts are the same on every run and the tolerance of 250 cannot
        // fail by chance.
        const int draws = 2000 * range;
        for (int i = 0; i < draws; ++i)
            ++seen[random.NextRandom(range)];
        // An assertion that ends the test, since begin() and rbegin() below may be read only when
        // the map has entries.
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(range)) << range;
        EXPECT_EQ(seen.begin()->first, 0) << range;
        EXPECT_EQ(seen.rbegin()->first, range - 1) << range;
        for (const auto& [value, count] : seen)
            EXPECT_NEAR(count, 2000, 250) << "range " << range << " value " << value;
    }
    RandomGenerator random;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(random.NextRandom(0), 0);
}

// A question drawn with the clock standing still at the given time.
Question drawAt(TimeOfDay utc, int mask, int range)
{
    // Every reading is the same, so with a mask of several subjects the operation draw starts
    // again from the seed that gave the first operand.
    RandomGenerator random;
    return drawQuestion(random, mask, range, [utc] { return utc; });
}

TEST(Question, everyMaskOfTheOperationTableMapsItsValues)
{
    // Operator by value 1..a for each mask with several subjects.
    const std::map<int, std::vector<Text>> table = {
        {3, {"+", "-", "+", "-"}},
        {5, {"+", "x", "+", "x"}},
        {6, {"-", "x", "-", "x"}},
        {7, {"-", "x", "+", "-", "x", "+"}},
        {9, {"÷", "+", "÷", "+"}},
        {10, {"÷", "-", "÷", "-"}},
        {11, {"÷", "+", "-", "÷", "+", "-"}},
        {12, {"÷", "x", "÷", "x"}},
        {13, {"÷", "+", "x", "÷", "+", "x"}},
        {14, {"÷", "x", "-", "÷", "x", "-"}},
        {15, {"+", "-", "÷", "x", "+", "-", "÷", "x"}},
    };
    for (const auto& [mask, operators] : table) {
        std::set<int> valuesSeen;
        // Each millisecond gives another seed; 400 of them are enough for every value of every
        // mask to come up, which the size check after the loop confirms.
        for (int ms = 0; ms < 400; ++ms) {
            // Two different readings, so the operation draw has a seed of its own.
            int call = 0;
            RandomGenerator random;
            const TimeOfDay first = at(9, 0, 0, ms);
            const TimeOfDay second = at(9, 0, 1, ms);
            // The first reading seeds the operands and the next one seeds the operation. Telling
            // them apart by the call count makes the test depend on that order of readings.
            const Question q = drawQuestion(random, mask, 10, [&] { return call++ == 0 ? first : second; });
            RandomGenerator expected;
            expected.SeedFromClock(second);
            // Repeats the operation draw on its own: a fresh seed from the second reading, then
            // one draw over the mask's values. Mask 7 has six, so a draw of 4 is value 5, "x".
            // Values start at 1, hence the step back when indexing.
            const int value = 1 + expected.NextRandom(static_cast<int>(operators.size()));
            ASSERT_EQ(operatorText(q.Operation), operators[static_cast<std::size_t>(value - 1)]) << "mask " << mask;
            valuesSeen.insert(value);
        }
        EXPECT_EQ(valuesSeen.size(), operators.size()) << "mask " << mask;
    }
}

TEST(Question, singleSubjectsKeepTheirOperatorAndReadTheClockOnce)
{
    const std::map<int, Text> single = {{1, "+"}, {2, "-"}, {4, "x"}, {8, "÷"}};
    for (const auto& [mask, op] : single) {
        int readings = 0;
        RandomGenerator random;
        // With one subject there is no operation to draw, so the clock is not read a second time.
        // The reading is counted in the lambda, the only place where the test can see it.
        const Question q = drawQuestion(random, mask, 10, [&] {
            ++readings;
            return at(9, 0, 0);
        });
        EXPECT_EQ(operatorText(q.Operation), op);
        EXPECT_EQ(readings, 1);
    }
}

TEST(Question, theSessionRecordKeepsTheOperatorTextAndGivesTheQuestionBack)
{
    // The record holds "12 ÷ 3" as text; the rules read it back as a division. A text that
    // is no operator's is refused rather than judged as something else.
    const std::pair<Text, Subject> operators[] = {
        {"+", Subject::Addition}, {"-", Subject::Subtraction}, {"x", Subject::Multiplication}, {"÷", Subject::Division}};
    for (const auto& [text, subject] : operators) {
        EXPECT_EQ(operatorText(subject), text);
        TSessionState session;
        session.FirstOperand = 12;
        session.SecondOperand = 3;
        session.Operator = text;
        const Question question = questionIn(session);
        EXPECT_EQ(question.Operation, subject) << text;
        EXPECT_EQ(questionLogText(question), "12 " + text + " 3");
    }
    // The last text is the single byte that stands for the division sign in Windows-1252. The
    // record holds UTF-8, so that byte alone is no operator either.
    for (const Text other : {"", "*", "/", "X", "\xF7"}) {
        TSessionState session;
        session.Operator = other;
        EXPECT_THROW(questionIn(session), std::logic_error) << other;
    }
}

TEST(Question, withTheSameClockReadingTheFirstDrawsZeroAndOneGoWithPlus)
{
    // Mask 15, range 20: the operation draw restarts from the seed that gave the first
    // operand, so a first draw of 0 or 1 (seed below 2^32 / 10) always means value 1, "+".
    int lowDraws = 0;
    for (int ms = 0; ms < 2000; ++ms) {
        RandomGenerator probe;
        probe.SeedFromClock(at(9, 0, 0, ms));
        // The probe repeats the first operand's draw, because the question itself may have been
        // reshaped and no longer show it.
        const int firstDraw = probe.NextRandom(20);
        const Question q = drawAt(at(9, 0, 0, ms), 15, 20);
        // Such a draw means the stepped seed is below a tenth of 2^32. The operation draw over
        // eight values meets the same seed, and eight tenths are cut down to 0, so the value is 1.
        // Scratch tells it from value 5, which is "+" too.
        if (firstDraw <= 1) {
            ++lowDraws;
            EXPECT_EQ(operatorText(q.Operation), "+") << ms;
            EXPECT_EQ(q.Scratch, 1);
        }
    }
    // Without a single low draw the checks inside the loop would never have run and the test would
    // pass without proving anything.
    EXPECT_GT(lowDraws, 0);
}

TEST(Question, subtractionAndDivisionAreReshaped)
{
    // Search for readings whose draws are (5, 7) and (3, 4) with range 10.
    bool sawSubtraction = false;
    bool sawDivision = false;
    // Stops as soon as both pairs have been found. The seed is the milliseconds since midnight, so
    // each round tries the next seed.
    for (int ms = 0; ms < 86400 && !(sawSubtraction && sawDivision); ++ms) {
        RandomGenerator probe;
        probe.SeedFromClock(at(0, 0, ms / 1000, ms % 1000));
        const int p = probe.NextRandom(10);
        const int q = probe.NextRandom(10);
        // The draws 5 and 7 are added to give the first operand, 12, and the first draw is taken
        // away, which leaves 7. The answer is thus the second draw and cannot be negative.
        if (p == 5 && q == 7 && !sawSubtraction) {
            const Question question = drawAt(at(0, 0, ms / 1000, ms % 1000), 2, 10);
            EXPECT_EQ(questionText(question), "12 - 5 =");
            EXPECT_EQ(questionLogText(question), "12 - 5");
            sawSubtraction = true;
        }
        // The draws 3 and 4 are multiplied to give 12, which is divided by the first draw, so the
        // quotient is the second draw and nothing remains.
        if (p == 3 && q == 4 && !sawDivision) {
            const Question question = drawAt(at(0, 0, ms / 1000, ms % 1000), 8, 10);
            EXPECT_EQ(questionText(question), "12 ÷ 3 =");
            sawDivision = true;
        }
    }
    EXPECT_TRUE(sawSubtraction && sawDivision);
}

TEST(Question, answersAreNeverNegativeAndDivisionIsExact)
{
    for (int ms = 0; ms < 3000; ++ms) {
        for (int range : {2, 5, 12, 99}) {
            const Question q = drawAt(at(14, 0, ms / 1000, ms % 1000), 15, range);
            if (q.Operation == Subject::Subtraction) {
                EXPECT_GE(q.FirstOperand - q.SecondOperand, 0);
                // The first operand is a sum of two draws, each at most range - 1, so it can
                // exceed the range itself: with range 5 it may reach 8.
                EXPECT_LE(q.FirstOperand, 2 * (range - 1));
            }
            if (q.Operation == Subject::Division) {
                // Ends the test at once on a zero, since the remainder and the quotient below
                // would divide by it.
                ASSERT_NE(q.SecondOperand, 0);
                EXPECT_EQ(q.FirstOperand % q.SecondOperand, 0);
                // At least 1, so a zero is kept out of the quotient as well as the divisor. With
                // range 2 this leaves only 1 ÷ 1.
                EXPECT_GE(q.FirstOperand / q.SecondOperand, 1);
                EXPECT_LT(q.FirstOperand / q.SecondOperand, range);
            }
        }
    }
}

TEST(Question, rangesZeroAndOneGiveZerosAndDivisionOneByOne)
{
    // A range of 1 has 0 as its only value, so both ranges yield the same operands.
    for (int range : {0, 1}) {
        for (int mask : {1, 2, 4}) {
            const Question q = drawAt(at(10, 0, 0, 123), mask, range);
            EXPECT_EQ(q.FirstOperand, 0);
            EXPECT_EQ(q.SecondOperand, 0);
        }
        // Division would redraw for ever; it is 1 ÷ 1.
        const Question division = drawAt(at(10, 0, 0, 123), 8, range);
        EXPECT_EQ(questionText(division), "1 ÷ 1 =");
    }
}

TEST(Deadline, carriesSecondsMinutesHoursAndMidnight)
{
    struct Case {
        TimeOfDay shown;
        // In seconds. A limit of 60 is a whole minute, so at 23:59:00 it carries through minute
        // and hour and wraps the day to 0:00:00.
        int limit;
        TimeOfDay deadline;
    };
    const Case cases[] = {
        {at(10, 59, 50), 15, {11, 0, 5}},
        {at(12, 30, 0), 30, {12, 30, 30}},
        {at(13, 5, 40), 60, {13, 6, 40}},
        {at(23, 59, 50), 15, {0, 0, 5}},
        {at(0, 0, 10), 5, {0, 0, 15}},
        {at(0, 59, 59), 60, {1, 0, 59}},
        {at(23, 59, 0), 60, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The fields are compared one by one, and the milliseconds are left out of the comparison.
        const TimeOfDay d = deadlineAfter(c.shown, c.limit);
        EXPECT_EQ(d.hour, c.deadline.hour);
        EXPECT_EQ(d.minute, c.deadline.minute);
        EXPECT_EQ(d.second, c.deadline.second);
    }
}

} // namespace
