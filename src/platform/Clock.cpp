// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clock.h"

#include <QDateTime>

#include <chrono>

namespace platform {

namespace {

// Date and time both come from the one reading passed in, so the fields belong to the same instant
// even when midnight passes during the call.
ClockReading split(const QDateTime& when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    return {date.year(), date.month(), date.day(), {time.hour(), time.minute(), time.second(), time.msec()}};
}

} // namespace

ClockReading SystemClock::localTime() const
{
    return split(QDateTime::currentDateTime());
}

ClockReading SystemClock::utcTime() const
{
    return split(QDateTime::currentDateTimeUtc());
}

long long SystemClock::monotonicMs() const
{
    using namespace std::chrono;
    // The steady clock is not moved by changes to the system time. Its starting point is
    // arbitrary, so only differences between two readings mean anything.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace platform
