// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/TimeOfDay.h"

// The answer deadline: the local time a question is shown plus the time limit, as a
// 24-hour time of day. A deadline that carries past 23:59:59 falls on the next day's
// early hours (hour 0).
struct TDeadline {
    int Hour = 0; // 0 to 23
    int Minute = 0;
    int Second = 0;
};

TDeadline deadlineAfter(const TTimeOfDay& shownAt, int timeLimitSeconds);
