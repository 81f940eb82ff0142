// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Deadline.h"
#include "game/Question.h"
#include "game/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

TTimeOfDay at(int hour, int minute, int second, int millisecond = 0)
{
    return {hour, minute, second, millisecond};
}

TEST(Random, followsItsDefinitionFromAKnownSeed)
{
    // 00:00:01.000 UTC is the seed 1000. Each step: seed := seed × 134775813 + 1 mod 2^32,
    // result := (seed × range) >> 32. Worked out by hand from the definition.
    TRandom random;
    random.SeedFromClock(at(0, 0, 1));
    EXPECT_EQ(random.RandomSeed, 1000u);
    EXPECT_EQ(random.NextRandom(100), 37);
    EXPECT_EQ(random.RandomSeed, 1631826825u);
    EXPECT_EQ(random.NextRandom(100), 69);
    EXPECT_EQ(random.RandomSeed, 3006080430u);
    EXPECT_EQ(random.NextRandom(20), 7);
    EXPECT_EQ(random.NextRandom(0), 0);
    EXPECT_EQ(random.RandomSeed, 2331664900u);
}

TEST(Random, seedIsTheMillisecondsSinceMidnight)
{
    TRandom random;
    random.SeedFromClock(at(23, 59, 59, 999));
    EXPECT_EQ(random.RandomSeed, 86399999u);
}

TEST(Random, staysWithinItsRange)
{
    TRandom random;
    random.SeedFromClock(at(12, 34, 56, 789));
    for (int i = 0; i < 10000; ++i) {
        const int value = random.NextRandom(13);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 13);
    }
}

// A question drawn with the clock standing still at the given time.
TQuestion drawAt(TTimeOfDay utc, int mask, int range)
{
    TRandom random;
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
        {9, {"\xF7", "+", "\xF7", "+"}},
        {10, {"\xF7", "-", "\xF7", "-"}},
        {11, {"\xF7", "+", "-", "\xF7", "+", "-"}},
        {12, {"\xF7", "x", "\xF7", "x"}},
        {13, {"\xF7", "+", "x", "\xF7", "+", "x"}},
        {14, {"\xF7", "x", "-", "\xF7", "x", "-"}},
        {15, {"+", "-", "\xF7", "x", "+", "-", "\xF7", "x"}},
    };
    for (const auto& [mask, operators] : table) {
        std::set<int> valuesSeen;
        for (int ms = 0; ms < 400; ++ms) {
            // Two different readings, so the operation draw has a seed of its own.
            int call = 0;
            TRandom random;
            const TTimeOfDay first = at(9, 0, 0, ms);
            const TTimeOfDay second = at(9, 0, 1, ms);
            const TQuestion q = drawQuestion(random, mask, 10, [&] { return call++ == 0 ? first : second; });
            TRandom expected;
            expected.SeedFromClock(second);
            const int value = 1 + expected.NextRandom(static_cast<int>(operators.size()));
            ASSERT_EQ(q.Operator, operators[static_cast<std::size_t>(value - 1)]) << "mask " << mask;
            valuesSeen.insert(value);
        }
        EXPECT_EQ(valuesSeen.size(), operators.size()) << "mask " << mask;
    }
}

TEST(Question, singleSubjectsKeepTheirOperatorAndReadTheClockOnce)
{
    const std::map<int, Text> single = {{1, "+"}, {2, "-"}, {4, "x"}, {8, "\xF7"}};
    for (const auto& [mask, op] : single) {
        int readings = 0;
        TRandom random;
        const TQuestion q = drawQuestion(random, mask, 10, [&] {
            ++readings;
            return at(9, 0, 0);
        });
        EXPECT_EQ(q.Operator, op);
        EXPECT_EQ(readings, 1);
    }
}

TEST(Question, withTheSameClockReadingTheFirstDrawsZeroAndOneGoWithPlus)
{
    // Mask 15, range 20: the operation draw restarts from the seed that gave the first
    // operand, so a first draw of 0 or 1 (seed below 2^32 / 10) always means value 1, "+".
    int lowDraws = 0;
    for (int ms = 0; ms < 2000; ++ms) {
        TRandom probe;
        probe.SeedFromClock(at(9, 0, 0, ms));
        const int firstDraw = probe.NextRandom(20);
        const TQuestion q = drawAt(at(9, 0, 0, ms), 15, 20);
        if (firstDraw <= 1) {
            ++lowDraws;
            EXPECT_EQ(q.Operator, "+") << ms;
            EXPECT_EQ(q.Scratch, 1);
        }
    }
    EXPECT_GT(lowDraws, 0);
}

TEST(Question, subtractionAndDivisionAreReshaped)
{
    // Search for readings whose draws are (5, 7) and (3, 4) with range 10.
    bool sawSubtraction = false;
    bool sawDivision = false;
    for (int ms = 0; ms < 86400 && !(sawSubtraction && sawDivision); ++ms) {
        TRandom probe;
        probe.SeedFromClock(at(0, 0, ms / 1000, ms % 1000));
        const int p = probe.NextRandom(10);
        const int q = probe.NextRandom(10);
        if (p == 5 && q == 7 && !sawSubtraction) {
            const TQuestion question = drawAt(at(0, 0, ms / 1000, ms % 1000), 2, 10);
            EXPECT_EQ(questionText(question.FirstOperand, question.Operator, question.SecondOperand), "12 - 5 =");
            EXPECT_EQ(questionLogText(question.FirstOperand, question.Operator, question.SecondOperand), "12 - 5");
            sawSubtraction = true;
        }
        if (p == 3 && q == 4 && !sawDivision) {
            const TQuestion question = drawAt(at(0, 0, ms / 1000, ms % 1000), 8, 10);
            EXPECT_EQ(questionText(question.FirstOperand, question.Operator, question.SecondOperand), "12 \xF7 3 =");
            sawDivision = true;
        }
    }
    EXPECT_TRUE(sawSubtraction && sawDivision);
}

TEST(Question, answersAreNeverNegativeAndDivisionIsExact)
{
    for (int ms = 0; ms < 3000; ++ms) {
        for (int range : {2, 5, 12, 99}) {
            const TQuestion q = drawAt(at(14, 0, ms / 1000, ms % 1000), 15, range);
            if (q.Operator == "-") {
                EXPECT_GE(q.FirstOperand - q.SecondOperand, 0);
                EXPECT_LE(q.FirstOperand, 2 * (range - 1));
            }
            if (q.Operator == "\xF7") {
                ASSERT_NE(q.SecondOperand, 0);
                EXPECT_EQ(q.FirstOperand % q.SecondOperand, 0);
                EXPECT_GE(q.FirstOperand / q.SecondOperand, 1);
                EXPECT_LT(q.FirstOperand / q.SecondOperand, range);
            }
        }
    }
}

TEST(Question, rangesZeroAndOneGiveZerosAndDivisionOneByOne)
{
    for (int range : {0, 1}) {
        for (int mask : {1, 2, 4}) {
            const TQuestion q = drawAt(at(10, 0, 0, 123), mask, range);
            EXPECT_EQ(q.FirstOperand, 0);
            EXPECT_EQ(q.SecondOperand, 0);
        }
        // Division would redraw for ever; it is 1 ÷ 1.
        const TQuestion division = drawAt(at(10, 0, 0, 123), 8, range);
        EXPECT_EQ(questionText(division.FirstOperand, division.Operator, division.SecondOperand), "1 \xF7 1 =");
    }
}

TEST(Deadline, carriesSecondsMinutesHoursAndMidnight)
{
    struct Case {
        TTimeOfDay shown;
        int limit;
        TDeadline deadline;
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
        const TDeadline d = deadlineAfter(c.shown, c.limit);
        EXPECT_EQ(d.Hour, c.deadline.Hour);
        EXPECT_EQ(d.Minute, c.deadline.Minute);
        EXPECT_EQ(d.Second, c.deadline.Second);
    }
}

} // namespace
