// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TimeOfDay.h"

// One reading of a clock: the calendar day and the time of day.
struct ClockReading {
    int year = 0;
    int month = 0;
    int day = 0;
    TimeOfDay time;
};

// The time of day as the game asks for it. The rules and the components read the clock only
// through this interface so that tests can hold it still or step it; the machine's own
// clock is platform::SystemClock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual ClockReading localTime() const = 0;
    virtual ClockReading utcTime() const = 0;
    // Milliseconds on a clock that only runs forward and that nobody sets: it tells how
    // much time really passed when the time of day jumps.
    virtual long long monotonicMs() const = 0;
};
