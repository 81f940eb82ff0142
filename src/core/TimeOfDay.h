// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Times of day and the arithmetic on them: a second of the day lies on a 24-hour circle,
// so that midnight is crossed like any other second.

// A time of day as the clock reads it: hour 0 to 23.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

inline int secondOfDay(const TimeOfDay& time)
{
    return (time.hour * 60 + time.minute) * 60 + time.second;
}

// The time of day of a second of the day (0 to kSecondsPerDay - 1).
TimeOfDay timeOfDayAt(int secondOfDay);

// A second of the day moved by a signed number of seconds, around the circle.
int moveSecondOfDay(int secondOfDay, int bySeconds);

// Milliseconds of real time rounded to whole seconds.
int elapsedSeconds(long long milliseconds);

// A time of day in 12-hour form. Hour 0 am is the hour after midnight; 12 am the hour after
// noon and 12 pm an hour the clock never shows (hour 24), as the alarm clock counts them.
struct TwelveHour {
    int hour = 0;
    bool pm = false;
};
int twentyFourHourOf(const TwelveHour& time);
// The 12-hour form of hour 0 to 23: hours 13 to 23 are pm, the others am.
TwelveHour twelveHourOf(int hour24);

// How far the clock was set between two looks at it: how much further the time of day moved
// than the real time that passed, in seconds, forward (+) or back (-). A move within two
// seconds of the real time is the ordinary drift of ticks and counts as 0.
int clockSetBy(int previousSecond, int nowSecond, long long realElapsedMs);

// Whether the clock, looking at `previousSecond` and then at `nowSecond`, passed the
// target: it moved forward by less than half a day (a step back, or forward by more, is a
// clock set back and passes nothing) and the target lies after the earlier look and at or
// before the later one.
bool clockPassed(int previousSecond, int nowSecond, int targetSecond);
