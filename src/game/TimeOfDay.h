// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A time of day as the clock reads it: hour 0 to 23.
struct TTimeOfDay {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

inline int SecondOfDay(const TTimeOfDay& time)
{
    return (time.Hour * 60 + time.Minute) * 60 + time.Second;
}
