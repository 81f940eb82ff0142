// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alarm.h"

#include "core/Clock.h"
#include "core/Error.h"
#include "core/TimeOfDay.h"

namespace {

//: Error box of an alarm hour out of range; the game itself never sets one.
constexpr Translatable kBadHour = TRANSLATABLE("Quorvel", "Invalid value entered for Hour");
//: Error box of an alarm minute out of range; the game itself never sets one.
constexpr Translatable kBadMinute = TRANSLATABLE("Quorvel", "Invalid value entered for Minute");
//: Error box of an alarm second out of range; the game itself never sets one.
constexpr Translatable kBadSecond = TRANSLATABLE("Quorvel", "Invalid value entered for Second");

} // namespace

TAlarm::TAlarm(QObject* owner, const Clock& clock, const MakeTicker& makeTicker)
    : QObject(owner), m_clock(clock), AlarmTimer(makeTicker(this, [this] { TimerTick(); }))
{
    AlarmTimer->stop();
    AlarmTimer->setInterval(1000);
}

TAlarm::~TAlarm() = default;

void TAlarm::setEnabled(bool enabled)
{
    if (enabled && !m_enabled)
        m_watch.resume(nowSecondOfDay(), m_clock.monotonicMs());
    else if (!enabled)
        m_watch.disarm();
    m_enabled = enabled;
    // Starting a running timer would restart its rhythm; it keeps ticking as it was.
    if (enabled && !AlarmTimer->isActive())
        AlarmTimer->start();
    else if (!enabled)
        AlarmTimer->stop();
}

void TAlarm::setHour(int hour)
{
    if (hour < 1 || hour > 12)
        throw GameError(kBadHour);
    m_hour = static_cast<std::uint16_t>(hour);
    m_isDeadline = false;
}

void TAlarm::setMinute(int minute)
{
    if (minute < 0 || minute > 59)
        throw GameError(kBadMinute);
    m_minute = static_cast<std::uint16_t>(minute);
    m_isDeadline = false;
}

void TAlarm::setSecond(int second)
{
    if (second < 0 || second > 59)
        throw GameError(kBadSecond);
    m_second = static_cast<std::uint16_t>(second);
    m_isDeadline = false;
}

void TAlarm::setTimeOfDay(int hour24, int minute, int second)
{
    if (hour24 < 0 || hour24 > 23)
        throw GameError(kBadHour);
    if (minute < 0 || minute > 59)
        throw GameError(kBadMinute);
    if (second < 0 || second > 59)
        throw GameError(kBadSecond);
    storeTimeOfDay(hour24, minute, second);
    m_isDeadline = true;
    // The deadline counts from now: a clock set before this moment is already in it.
    m_watch.aimAt(secondOfDay({hour24, minute, second, 0}), true);
    m_watch.lookFrom(nowSecondOfDay(), m_clock.monotonicMs());
}

void TAlarm::storeTimeOfDay(int hour24, int minute, int second)
{
    const TwelveHour twelve = twelveHourOf(hour24);
    AmPm = twelve.pm ? TAmPm::pm : TAmPm::am;
    m_hour = static_cast<std::uint16_t>(twelve.hour);
    m_minute = static_cast<std::uint16_t>(minute);
    m_second = static_cast<std::uint16_t>(second);
}

int TAlarm::nowSecondOfDay() const
{
    return secondOfDay(m_clock.localTime().time);
}

void TAlarm::TimerTick()
{
    // A plain alarm time is read from the properties at each tick (AmPm is written
    // directly); 12 pm is no hour the clock shows.
    if (!m_isDeadline) {
        const int hour = twentyFourHourOf({m_hour, AmPm == TAmPm::pm});
        m_watch.aimAt(hour > 23 ? std::nullopt : std::optional(secondOfDay({hour, m_minute, m_second, 0})), false);
    }
    const bool passed = m_watch.look(nowSecondOfDay(), m_clock.monotonicMs());
    // A deadline that moved with the clock shows its new time.
    if (m_isDeadline && m_watch.target()) {
        const TimeOfDay moved = timeOfDayAt(*m_watch.target());
        storeTimeOfDay(moved.hour, moved.minute, moved.second);
    }
    if (passed)
        DoAlarm();
}

void TAlarm::DoAlarm()
{
    if (OnAlarm)
        OnAlarm(this, AlarmText);
}
