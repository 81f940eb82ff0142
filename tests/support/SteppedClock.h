// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Clock.h"

// A clock that stands still until the test moves it. Local time and UTC read the same.
class SteppedClock final : public Clock {
public:
    ClockReading now{2026, 12, 15, {10, 0, 0, 0}};
    long long monotonic = 0; // runs with advance(); set() is somebody setting the clock

    void set(int hour, int minute, int second, int millisecond = 0)
    {
        now.time = {hour, minute, second, millisecond};
    }
    // Moves the clock on, across midnight into the next day where it must.
    void advance(int seconds)
    {
        monotonic += 1000LL * seconds;
        int total = secondOfDay(now.time) + seconds;
        if (total >= 24 * 60 * 60) {
            total -= 24 * 60 * 60;
            now.day += 1;
        }
        set(total / 3600, total / 60 % 60, total % 60, now.time.millisecond);
    }
    ClockReading localTime() const override { return now; }
    ClockReading utcTime() const override { return now; }
    long long monotonicMs() const override { return monotonic; }
};
