// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/TimeOfDay.h"

#include <optional>

// A time of day on the local clock, looked at now and then: it rings when the clock has
// passed it since the last look. A deadline moves with a clock that somebody sets forward or
// back, so that it still comes after the waiting time it was set for; a plain alarm time
// stays where it is. The desktop's alarm and the page's both keep their time in one.
class DeadlineWatch {
public:
    // A deadline, looked for from now on.
    void arm(int targetSecond, int nowSecond, long long nowMs)
    {
        aimAt(targetSecond, true);
        resume(nowSecond, nowMs);
    }
    // Looks for the time it aims at from now on: one already passed waits for the next day.
    void resume(int nowSecond, long long nowMs)
    {
        m_armed = true;
        lookFrom(nowSecond, nowMs);
    }
    void disarm() { m_armed = false; }
    bool armed() const { return m_armed; }

    // The time looked for (none: a time the clock never shows), and whether it is a
    // deadline; the looks go on from the last one.
    void aimAt(std::optional<int> targetSecond, bool deadline)
    {
        m_target = targetSecond;
        m_deadline = deadline;
    }
    std::optional<int> target() const { return m_target; }

    // The looks count from here.
    void lookFrom(int nowSecond, long long nowMs)
    {
        m_lastLook = nowSecond;
        m_lastLookMs = nowMs;
    }

    // Whether the time passed since the last look. It stays armed: the game stops it.
    bool look(int nowSecond, long long nowMs)
    {
        int previous = m_lastLook;
        const long long elapsedMs = nowMs - m_lastLookMs;
        lookFrom(nowSecond, nowMs);
        if (!m_armed || !m_target)
            return false;
        // A deadline moves with a clock that somebody sets; the look before it counts from
        // the real time that passed.
        if (const int setBy = clockSetBy(previous, nowSecond, elapsedMs); setBy && m_deadline) {
            m_target = moveSecondOfDay(*m_target, setBy);
            previous = moveSecondOfDay(nowSecond, -elapsedSeconds(elapsedMs));
        }
        return clockPassed(previous, nowSecond, *m_target);
    }

private:
    bool m_armed = false;
    std::optional<int> m_target;
    bool m_deadline = true;
    int m_lastLook = 0;
    long long m_lastLookMs = 0;
};
