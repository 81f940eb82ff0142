// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alarm.h"

#include "core/TimeOfDay.h"
#include "core/Clock.h"

#include <QtGlobal>

#include <stdexcept>

TAlarm::TAlarm(QObject* owner, const Clock& clock) : QObject(owner), m_clock(clock)
{
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &TAlarm::TimerTick);
    m_timer->setInterval(1000);
}

TAlarm::~TAlarm() = default;

void TAlarm::SetEnabled(bool enabled)
{
    if (enabled && !m_enabled) {
        m_lastLook = nowSecondOfDay();
        m_lastLookMs = m_clock.monotonicMs();
    }
    if (enabled != m_enabled)
        m_enabled = enabled;
    // Starting a running timer would restart its rhythm; it keeps ticking as it was.
    if (enabled && !m_timer->isActive())
        m_timer->start();
    else if (!enabled)
        m_timer->stop();
}

void TAlarm::SetHour(int hour)
{
    if (hour < 1 || hour > 12)
        throw std::runtime_error(QT_TRANSLATE_NOOP("Quorvel", "Invalid value entered for Hour"));
    m_hour = static_cast<std::uint16_t>(hour);
    m_isDeadline = false;
}

void TAlarm::SetMinute(int minute)
{
    if (minute < 0 || minute > 59)
        throw std::runtime_error(QT_TRANSLATE_NOOP("Quorvel", "Invalid value entered for Minute"));
    m_minute = static_cast<std::uint16_t>(minute);
    m_isDeadline = false;
}

void TAlarm::SetSecond(int second)
{
    if (second < 0 || second > 59)
        throw std::runtime_error(QT_TRANSLATE_NOOP("Quorvel", "Invalid value entered for Second"));
    m_second = static_cast<std::uint16_t>(second);
    m_isDeadline = false;
}

void TAlarm::SetTimeOfDay(int hour24, int minute, int second)
{
    if (hour24 < 0 || hour24 > 23)
        throw std::runtime_error(QT_TRANSLATE_NOOP("Quorvel", "Invalid value entered for Hour"));
    if (minute < 0 || minute > 59)
        throw std::runtime_error(QT_TRANSLATE_NOOP("Quorvel", "Invalid value entered for Minute"));
    if (second < 0 || second > 59)
        throw std::runtime_error(QT_TRANSLATE_NOOP("Quorvel", "Invalid value entered for Second"));
    storeTimeOfDay(hour24, minute, second);
    m_isDeadline = true;
    // The deadline counts from now: a clock set before this moment is already in it.
    m_lastLook = nowSecondOfDay();
    m_lastLookMs = m_clock.monotonicMs();
}

void TAlarm::storeTimeOfDay(int hour24, int minute, int second)
{
    const TTwelveHour twelve = twelveHourOf(hour24);
    AmPm = twelve.Pm ? TAmPm::pm : TAmPm::am;
    m_hour = static_cast<std::uint16_t>(twelve.Hour);
    m_minute = static_cast<std::uint16_t>(minute);
    m_second = static_cast<std::uint16_t>(second);
}

int TAlarm::nowSecondOfDay() const
{
    const ClockReading now = m_clock.LocalTime();
    return secondOfDay({now.Hour, now.Minute, now.Second, 0});
}

void TAlarm::TimerTick()
{
    const int now = nowSecondOfDay();
    const long long nowMs = m_clock.monotonicMs();
    int previous = m_lastLook;
    const long long elapsedMs = nowMs - m_lastLookMs;
    m_lastLook = now;
    m_lastLookMs = nowMs;

    const int hour = twentyFourHourOf({m_hour, AmPm == TAmPm::pm});
    if (hour > 23)
        return; // 12 pm: the clock never shows hour 24
    int target = secondOfDay({hour, m_minute, m_second, 0});

    // A deadline moves with a clock that somebody sets; the look before it counts from the
    // real time that passed.
    if (m_isDeadline) {
        if (const int setBy = clockSetBy(previous, now, elapsedMs)) {
            target = moveSecondOfDay(target, setBy);
            const TTimeOfDay moved = timeOfDayAt(target);
            storeTimeOfDay(moved.Hour, moved.Minute, moved.Second);
            previous = moveSecondOfDay(now, -elapsedSeconds(elapsedMs));
        }
    }
    if (clockPassed(previous, now, target))
        DoAlarm();
}

void TAlarm::DoAlarm()
{
    if (OnAlarm)
        OnAlarm(this, AlarmText);
}
