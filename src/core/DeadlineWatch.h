// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/TimeOfDay.h"

// A deadline on the local clock, looked at now and then: it rings when the clock has passed
// it since the last look, and it moves with a clock that somebody sets forward or back, as
// the desktop's alarm does.
class DeadlineWatch {
public:
    void arm(int targetSecond, int nowSecond, long long nowMs)
    {
        m_armed = true;
        m_target = targetSecond;
        m_lastLook = nowSecond;
        m_lastLookMs = nowMs;
    }
    void disarm() { m_armed = false; }
    bool armed() const { return m_armed; }

    // Whether the deadline passed since the last look. It stays armed: the game stops it.
    bool look(int nowSecond, long long nowMs)
    {
        if (!m_armed)
            return false;
        int previous = m_lastLook;
        const long long elapsedMs = nowMs - m_lastLookMs;
        m_lastLook = nowSecond;
        m_lastLookMs = nowMs;
        if (const int setBy = clockSetBy(previous, nowSecond, elapsedMs)) {
            m_target = moveSecondOfDay(m_target, setBy);
            previous = moveSecondOfDay(nowSecond, -elapsedSeconds(elapsedMs));
        }
        return clockPassed(previous, nowSecond, m_target);
    }

private:
    bool m_armed = false;
    int m_target = 0;
    int m_lastLook = 0;
    long long m_lastLookMs = 0;
};
