// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/Alarm.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The alarm's ticks are driven by hand: the test steps the clock, then ticks.
class Alarm : public ::testing::Test {
public:
    // Each test starts at 10:00:00 with a handler that stores the second of the day at which it
    // was called. Comparing the whole list therefore checks both when the alarm went off and that
    // it did so no more often than expected.
    void SetUp() override
    {
        clock.set(10, 0, 0);
        alarm.OnAlarm = [this](TAlarm* sender, Text message) {
            EXPECT_EQ(sender, &alarm);
            EXPECT_EQ(message, "");
            fired.push_back(secondOfDay(clock.now.time));
        };
    }

    // Hour, minute and second pass through setters that throw when out of range, while AmPm is a
    // plain field. The hour is 1 to 12 here; hour zero needs setTimeOfDay.
    void set(int hour, int minute, int second, TAmPm amPm)
    {
        alarm.setHour(hour);
        alarm.setMinute(minute);
        alarm.setSecond(second);
        alarm.AmPm = amPm;
    }

    // Ticks once a second (the clock moving `step` seconds each tick), `count` times.
    void tick(int count, int step = 1)
    {
        for (int i = 0; i < count; ++i) {
            clock.advance(step);
            tickers.of(&alarm).tick();
        }
    }

    static int secondOf(int h, int m, int s) { return h * 3600 + m * 60 + s; }

    // The clock and the tickers come before the alarm because it is built from them and must be
    // destroyed first.
    SteppedClock clock;
    ManualTickers tickers;
    TAlarm alarm{nullptr, clock, tickers.maker()};
    std::vector<int> fired;
};

TEST_F(Alarm, startsOffWithEveryFieldZeroAndA1000MsTimer)
{
    // A second alarm is needed because SetUp has already given the fixture's alarm a handler.
    TAlarm fresh(nullptr, clock, tickers.maker());
    EXPECT_FALSE(fresh.Enabled());
    EXPECT_EQ(fresh.Hour(), 0);
    EXPECT_EQ(fresh.Minute(), 0);
    EXPECT_EQ(fresh.Second(), 0);
    EXPECT_EQ(fresh.AmPm, TAmPm::am);
    EXPECT_FALSE(fresh.OnAlarm);
    EXPECT_EQ(tickers.of(&fresh).interval(), 1000);
    EXPECT_FALSE(tickers.of(&fresh).isActive());
}

TEST_F(Alarm, settersRefuseOutOfRangeValuesAndKeepTheOldOne)
{
    set(5, 6, 7, TAmPm::am);
    struct Case {
        void (TAlarm::*setter)(int);
        int value;
        const char* message;
    };
    // These are the nearest values outside each range. The setters run on an alarm already set to
    // 5:06:07, so a setter that stored first and checked afterwards would show up below.
    const Case cases[] = {
        {&TAlarm::setHour, 0, "Invalid value entered for Hour"},
        {&TAlarm::setHour, 13, "Invalid value entered for Hour"},
        {&TAlarm::setMinute, 60, "Invalid value entered for Minute"},
        {&TAlarm::setSecond, 60, "Invalid value entered for Second"},
    };
    for (const Case& c : cases) {
        try {
            (alarm.*c.setter)(c.value);
            // Reached only when the setter did not throw.
            ADD_FAILURE() << "accepted " << c.value;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(alarm.Hour(), 5);
    EXPECT_EQ(alarm.Minute(), 6);
    EXPECT_EQ(alarm.Second(), 7);
    // Both ends of the hour range, 12 and 1, are accepted.
    alarm.setHour(12);
    alarm.setHour(1);
    EXPECT_EQ(alarm.Hour(), 1);
}

TEST_F(Alarm, goesOffWhenTheClockShowsItsTimeAndStaysOn)
{
    set(10, 0, 5, TAmPm::am);
    alarm.setEnabled(true);
    EXPECT_TRUE(tickers.of(&alarm).isActive());
    // The ticks run on to 10:00:10, so a second firing after 10:00:05 would also be recorded.
    tick(10);
    EXPECT_EQ(fired, std::vector<int>{secondOf(10, 0, 5)});
    EXPECT_TRUE(alarm.Enabled());
}

TEST_F(Alarm, aLateTickThatStepsOverTheSecondStillRaisesIt)
{
    set(10, 0, 5, TAmPm::am);
    alarm.setEnabled(true);
    tick(4);    // 10:00:04
    tick(1, 2); // 10:00:06: the tick for :05 never came
    // The set second lies between the looks at 10:00:04 and 10:00:06, so it counts as passed. The
    // handler records 10:00:06, the time of the tick that noticed, and the later ticks do not
    // raise it again.
    tick(5);
    EXPECT_EQ(fired, std::vector<int>{secondOf(10, 0, 6)});
}

// The hour is taken as it stands for am and gets 12 added for pm. So 12:00:01 am is second 43201,
// just after noon, and 12:00:10 pm would be 24:00:10, which no clock shows.
TEST_F(Alarm, twelveAmIsTheHourAfterNoonAndTwelvePmNeverComes)
{
    clock.set(11, 59, 58);
    set(12, 0, 1, TAmPm::am);
    alarm.setEnabled(true);
    tick(5);
    EXPECT_EQ(fired, std::vector<int>{secondOf(12, 0, 1)});

    fired.clear();
    set(12, 0, 10, TAmPm::pm);
    // Fourteen hours of ticks, from 12:00:03 to 02:00:03, cover both ten seconds past noon and ten
    // seconds past midnight.
    tick(3600 * 14, 1);
    EXPECT_TRUE(fired.empty());
}

TEST_F(Alarm, pmAddsTwelveHours)
{
    clock.set(13, 6, 30);
    set(1, 6, 40, TAmPm::pm);
    alarm.setEnabled(true);
    tick(15);
    EXPECT_EQ(fired, std::vector<int>{secondOf(13, 6, 40)});
}

TEST_F(Alarm, aTimeAlreadyPassedWaitsForTheNextDay)
{
    set(9, 0, 0, TAmPm::am);
    alarm.setEnabled(true); // at 10:00:00
    tick(60);
    EXPECT_TRUE(fired.empty());
    // One of these steps goes from 23:01:00 to 00:01:00, so a look that spans midnight must not
    // take 09:00:00 as passed.
    tick(22, 3600); // to 08:01:00 the next day, an hour at a time
    EXPECT_TRUE(fired.empty());
    tick(1, 3600);
    EXPECT_EQ(fired, std::vector<int>{secondOf(9, 1, 0)});
}

TEST_F(Alarm, switchingOnTwiceKeepsItsRhythmAndItsLastLook)
{
    set(10, 0, 3, TAmPm::am);
    alarm.setEnabled(true); // 10:00:00
    clock.set(10, 0, 3);
    // If this call took a fresh look at the clock, 10:00:03 would no longer lie ahead and the
    // alarm would be missed. The last look stays at 10:00:00, so the tick at 10:00:04 still finds
    // the set second behind it.
    alarm.setEnabled(true); // again, with the set second on the clock but no tick yet
    tick(1);
    EXPECT_EQ(fired, std::vector<int>{secondOf(10, 0, 4)});
}

TEST_F(Alarm, offStopsTheTicksAndTwiceIsHarmless)
{
    set(10, 0, 2, TAmPm::am);
    alarm.setEnabled(true);
    alarm.setEnabled(false);
    alarm.setEnabled(false);
    EXPECT_FALSE(tickers.of(&alarm).isActive());
    EXPECT_FALSE(alarm.Enabled());
}

TEST_F(Alarm, withoutAHandlerAMatchDoesNothing)
{
    // The set second passes with no handler in place, so the alarm has to check for one before
    // calling it, and it stays on.
    alarm.OnAlarm = nullptr;
    set(10, 0, 2, TAmPm::am);
    alarm.setEnabled(true);
    tick(5);
    EXPECT_TRUE(alarm.Enabled());
}

TEST_F(Alarm, aClockSetBackPassesNothing)
{
    set(10, 30, 0, TAmPm::am);
    alarm.setEnabled(true);
    tick(1);
    // From 10:00:01 to 09:00:00 must be read as a step back. Read as nearly a whole day forward,
    // it would have passed 10:30:00 and set the alarm off.
    clock.set(9, 0, 0); // an hour and more back
    tickers.of(&alarm).tick();
    EXPECT_TRUE(fired.empty());
    tick(5400); // 10:30:00 comes round again
    EXPECT_EQ(fired, std::vector<int>{secondOf(10, 30, 0)});
}

TEST_F(Alarm, holdsHourZeroForTheHourAfterMidnight)
{
    clock.set(23, 59, 58);
    // setTimeOfDay may store hour zero, which setHour refuses. The ticks here also cross midnight,
    // so the look must wrap from 23:59:59 to 00:00:00.
    alarm.setTimeOfDay(0, 0, 5);
    EXPECT_EQ(alarm.Hour(), 0);
    EXPECT_EQ(alarm.AmPm, TAmPm::am);
    alarm.setEnabled(true);
    tick(10);
    EXPECT_EQ(fired, std::vector<int>{secondOf(0, 0, 5)});
}

TEST_F(Alarm, aDeadlineMovesWithAClockThatIsSetButAPlainTimeDoesNot)
{
    // Deadline 10:00:10 set at 10:00:00; after 3 seconds the clock is set an hour back.
    alarm.setTimeOfDay(10, 0, 10);
    alarm.setEnabled(true);
    tick(3);
    // Seven seconds were left at 10:00:03, and seven are left after the change, so the deadline
    // becomes 09:00:10. The alarm's own fields move with it, which is why Hour reads 9 afterwards.
    clock.set(9, 0, 3);
    tick(6);
    EXPECT_TRUE(fired.empty());
    tick(1);
    EXPECT_EQ(fired, std::vector<int>{secondOf(9, 0, 10)});
    EXPECT_EQ(alarm.Hour(), 9);

    // Forward across midnight.
    fired.clear();
    clock.set(23, 59, 0);
    alarm.setTimeOfDay(23, 59, 30);
    tick(10);
    // At 23:59:10 twenty seconds were left, so the deadline moves past midnight to 00:30:30.
    clock.set(0, 30, 10); // half an hour on, past midnight
    tick(19);
    EXPECT_TRUE(fired.empty());
    tick(1);
    EXPECT_EQ(fired, std::vector<int>{secondOf(0, 30, 30)});

    // A time set through Hour, Minute and Second keeps to the clock.
    fired.clear();
    clock.set(10, 0, 0);
    set(10, 0, 10, TAmPm::am);
    tick(3);
    // Set through the fields, the alarm stays at 10:00:10. The ticks end at 09:00:33, well past
    // 09:00:10, where a moving deadline would have gone off.
    clock.set(9, 0, 3);
    tick(30);
    EXPECT_TRUE(fired.empty());
}

TEST_F(Alarm, timeOfDayIsWrittenInTwelveHourForm)
{
    struct Case {
        int hour24;
        int hour;
        TAmPm amPm;
    };
    // Noon is written as 12 am and midnight as 0 am, in keeping with a pm that adds twelve hours:
    // 12 pm would mean hour 24.
    for (const Case& c : {Case{0, 0, TAmPm::am}, Case{11, 11, TAmPm::am}, Case{12, 12, TAmPm::am},
                          Case{13, 1, TAmPm::pm}, Case{23, 11, TAmPm::pm}}) {
        alarm.setTimeOfDay(c.hour24, 1, 2);
        EXPECT_EQ(alarm.Hour(), c.hour);
        EXPECT_EQ(alarm.AmPm, c.amPm);
    }
    EXPECT_THROW(alarm.setTimeOfDay(24, 0, 0), std::runtime_error);
    EXPECT_THROW(alarm.setTimeOfDay(1, 60, 0), std::runtime_error);
    // Hour 1 was valid in the call refused for its minute, yet the hour is still 11 from the last
    // case, so nothing is stored until every part has been checked.
    EXPECT_EQ(alarm.Hour(), 11);
}

} // namespace
