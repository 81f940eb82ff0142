// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time-of-day arithmetic on the 24-hour circle: midnight is crossed like any other second,
// and a clock that somebody sets is told from one that runs.

#include "core/TimeOfDay.h"

#include <gtest/gtest.h>

namespace {

// Seconds since midnight, with no wrapping or range check: at(0, 30, 0) is 1800, and the caller
// must pass a real time of day.
constexpr int at(int hour, int minute, int second)
{
    return (hour * 60 + minute) * 60 + second;
}

TEST(TimeOfDay, movesAroundTheCircleBothWays)
{
    const struct {
        // The move may be longer than a day in either direction. Three days and a second back from
        // 12:00:00 are three full turns, which change nothing, and one second, which gives
        // 11:59:59.
        int from, by, to;
    } cases[] = {
        {at(10, 0, 0), 30, at(10, 0, 30)},
        {at(23, 59, 50), 15, at(0, 0, 5)},
        {at(0, 0, 5), -15, at(23, 59, 50)},
        {at(12, 0, 0), kSecondsPerDay, at(12, 0, 0)},
        {at(12, 0, 0), -3 * kSecondsPerDay - 1, at(11, 59, 59)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moveSecondOfDay(c.from, c.by), c.to) << c.from << " by " << c.by;
    const TimeOfDay t = timeOfDayAt(at(23, 4, 5));
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.minute, 4);
    EXPECT_EQ(t.second, 5);
}

TEST(TimeOfDay, twelveHourFormAsTheAlarmCountsIt)
{
    const struct {
        int hour24;
        int hour12;
        // False for hour 12 as well as for 0 to 11; it turns true at 13. Midnight is hour 0, not
        // 12, so the two forms convert back without a clash.
        bool pm;
    } cases[] = {{0, 0, false}, {1, 1, false}, {11, 11, false}, {12, 12, false}, {13, 1, true}, {23, 11, true}};
    for (const auto& c : cases) {
        const TwelveHour twelve = twelveHourOf(c.hour24);
        EXPECT_EQ(twelve.hour, c.hour12) << c.hour24;
        EXPECT_EQ(twelve.pm, c.pm) << c.hour24;
        EXPECT_EQ(twentyFourHourOf(twelve), c.hour24);
    }
    EXPECT_EQ(twentyFourHourOf({12, true}), 24); // 12 pm: an hour the clock never shows
}

TEST(TimeOfDay, aClockSetForwardOrBackIsToldFromOneThatRuns)
{
    const struct {
        const char* name;
        int previous, now;
        long long realMs;
        // The clock's signed step less the real seconds passed. From 23:59:00 to 0:30:00 is 1860
        // seconds forward, and one of them really passed, so 1859 remain. A difference of two
        // seconds still counts as drift and gives 0.
        int setBy;
    } cases[] = {
        {"one tick", at(10, 0, 0), at(10, 0, 1), 1000, 0},
        {"a late tick", at(10, 0, 0), at(10, 0, 3), 2600, 0},
        {"drift of two seconds", at(10, 0, 0), at(10, 0, 3), 1000, 0},
        {"an hour forward", at(1, 59, 59), at(3, 0, 0), 1000, 3600},
        {"an hour back", at(2, 59, 59), at(2, 0, 0), 1000, -3600},
        {"forward across midnight", at(23, 59, 0), at(0, 30, 0), 1000, 30 * 60 + 59},
        {"back across midnight", at(0, 10, 0), at(23, 50, 0), 1000, -20 * 60 - 1},
        {"minutes of real time, no setting", at(23, 58, 0), at(0, 3, 0), 300000, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clockSetBy(c.previous, c.now, c.realMs), c.setBy) << c.name;
    // Rounds to the nearest second, with the half going up. That is why the late tick of 2600 ms
    // above accounts for all three seconds the clock moved.
    EXPECT_EQ(elapsedSeconds(1499), 1);
    EXPECT_EQ(elapsedSeconds(1500), 2);
}

TEST(TimeOfDay, theClockPassesATargetOnlyMovingForwardOverIt)
{
    const struct {
        const char* name;
        int previous, now, target;
        // True when the target lies after the previous look and no later than the present one. A
        // step is taken the shorter way round: 1:00 to 14:00 is 13 hours forward but 11 back, so
        // it counts as a clock set back and passes nothing.
        bool passed;
    } cases[] = {
        {"reached exactly", at(10, 0, 0), at(10, 0, 1), at(10, 0, 1), true},
        {"stepped over", at(10, 0, 0), at(10, 0, 3), at(10, 0, 2), true},
        {"not yet", at(10, 0, 0), at(10, 0, 1), at(10, 0, 2), false},
        {"already behind at the earlier look", at(10, 0, 0), at(10, 0, 1), at(10, 0, 0), false},
        {"across midnight", at(23, 59, 59), at(0, 0, 1), at(0, 0, 0), true},
        {"no step", at(10, 0, 0), at(10, 0, 0), at(10, 0, 0), false},
        {"set back over it", at(10, 0, 5), at(10, 0, 0), at(10, 0, 2), false},
        {"forward by more than half a day", at(1, 0, 0), at(14, 0, 0), at(2, 0, 0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clockPassed(c.previous, c.now, c.target), c.passed) << c.name;
}

} // namespace
