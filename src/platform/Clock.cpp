#include "Clock.h"

#include <QDateTime>

namespace platform {

namespace {

ClockReading split(const QDateTime& when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec()};
}

} // namespace

ClockReading SystemClock::LocalTime() const
{
    return split(QDateTime::currentDateTime());
}

ClockReading SystemClock::UtcTime() const
{
    return split(QDateTime::currentDateTimeUtc());
}

} // namespace platform
