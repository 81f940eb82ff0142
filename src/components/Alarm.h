// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Ticker.h"
#include "core/DeadlineWatch.h"
#include "core/Text.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

class Clock;

enum class TAmPm { am, pm };

class TAlarm;
// The alarm's event: the alarm itself and a message, which is always empty.
using TOnAlarmEvent = std::function<void(TAlarm* Sender, Text AlarmMessage)>;

/**
 * An alarm clock: holds a time of day in 12-hour form and, while Enabled, looks at the
 * local clock once a second and raises OnAlarm when the clock has reached that time.
 *
 * - Hour 1 to 12, Minute and Second 0 to 59; the setters raise GameError
 *   ("Invalid value entered for Hour", "... Minute", "... Second") and keep the old value.
 * - Hour 1-11 am matches clock hours 1-11, 12 am the hour after noon, 1-11 pm hours 13-23,
 *   12 pm none. Hour 0 am matches the hour after midnight; only a fresh alarm or
 *   setTimeOfDay() holds it.
 * - The alarm goes off at the first tick at or after its time, so a late tick that steps
 *   over the set second still raises it. A time that had already passed when the alarm was
 *   switched on waits for the next day, and so does a time the clock has been set back over.
 * - Firing does not switch the alarm off. Switching on an alarm that is on keeps its rhythm.
 * - Ticks come every 1000 ms on the owner's thread, also while a modal box is open.
 * - A deadline set through setTimeOfDay follows a clock that is set forward or back.
 */
class TAlarm : public QObject {
    Q_OBJECT
public:
    TAlarm(QObject* owner, const Clock& clock, const MakeTicker& makeTicker = makeTimerTicker);
    ~TAlarm() override;

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    std::uint16_t Hour() const { return m_hour; }
    void setHour(int hour);
    std::uint16_t Minute() const { return m_minute; }
    void setMinute(int minute);
    std::uint16_t Second() const { return m_second; }
    void setSecond(int second);

    // Read and written directly.
    TAmPm AmPm = TAmPm::am;
    TOnAlarmEvent OnAlarm;

    // Sets a deadline: a 24-hour time of day, hour 0 included, written in the alarm's
    // 12-hour form; each part is checked before anything is stored. Unlike a time set through
    // Hour, Minute and Second, a deadline moves with the clock when somebody sets the clock
    // forward or back (a daylight-saving change, a manual change), so it still comes after
    // the waiting time it was set for. Hour, Minute or Second written afterwards make it a
    // plain alarm time again.
    void setTimeOfDay(int hour24, int minute, int second);

private:
    // One tick of the timer: compares the clock with the set time.
    void TimerTick();
    void DoAlarm();
    int nowSecondOfDay() const;
    void storeTimeOfDay(int hour24, int minute, int second);

    const Clock& m_clock;
    std::unique_ptr<Ticker> AlarmTimer;
    Text AlarmText;
    std::uint16_t m_hour = 0;
    std::uint16_t m_minute = 0;
    std::uint16_t m_second = 0;
    bool m_enabled = false;
    DeadlineWatch m_watch;       // looks from the last tick, or from switching on
    bool m_isDeadline = false;   // set through setTimeOfDay
};
