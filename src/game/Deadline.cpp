// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Deadline.h"

TDeadline deadlineAfter(const TTimeOfDay& shownAt, int timeLimitSeconds)
{
    TDeadline deadline{shownAt.Hour, shownAt.Minute, shownAt.Second + timeLimitSeconds};
    // A time limit is at most 60 seconds, so one carry of each is enough.
    if (deadline.Second > 59) {
        deadline.Minute += 1;
        deadline.Second -= 60;
    }
    if (deadline.Minute > 59) {
        deadline.Hour += 1;
        deadline.Minute -= 60;
    }
    if (deadline.Hour > 23)
        deadline.Hour -= 24;
    return deadline;
}
