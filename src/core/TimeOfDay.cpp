// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TimeOfDay.h"

namespace {

// Seconds from one second of the day forward to another: 0 to a day less one second.
int secondsForward(int from, int to)
{
    return ((to - from) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
}

// A clock never drifts this far from the real time between two ticks.
constexpr int kTickDriftSeconds = 2;

} // namespace

TimeOfDay timeOfDayAt(int secondOfDay)
{
    return {secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60, 0};
}

int moveSecondOfDay(int secondOfDay, int bySeconds)
{
    return secondsForward(0, secondOfDay + bySeconds % kSecondsPerDay);
}

int elapsedSeconds(long long milliseconds)
{
    return static_cast<int>((milliseconds + 500) / 1000);
}

int twentyFourHourOf(const TwelveHour& time)
{
    return time.hour + (time.pm ? 12 : 0);
}

TwelveHour twelveHourOf(int hour24)
{
    return hour24 > 12 ? TwelveHour{hour24 - 12, true} : TwelveHour{hour24, false};
}

int clockSetBy(int previousSecond, int nowSecond, long long realElapsedMs)
{
    int moved = secondsForward(previousSecond, nowSecond);
    if (moved > kSecondsPerDay / 2)
        moved -= kSecondsPerDay; // set back rather than forward by most of a day
    const int jump = moved - elapsedSeconds(realElapsedMs);
    return (jump > kTickDriftSeconds || jump < -kTickDriftSeconds) ? jump : 0;
}

bool clockPassed(int previousSecond, int nowSecond, int targetSecond)
{
    const int stepped = secondsForward(previousSecond, nowSecond);
    const int untilTarget = secondsForward(previousSecond, targetSecond);
    if (stepped == 0 || stepped > kSecondsPerDay / 2)
        return false;
    return untilTarget != 0 && untilTarget <= stepped;
}
