// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Clock.h"

namespace platform {

// The machine's own clock.
class SystemClock final : public Clock {
public:
    SystemClock() = default;
    SystemClock(const SystemClock&) = delete;
    SystemClock& operator=(const SystemClock&) = delete;

    ClockReading localTime() const override;
    ClockReading utcTime() const override;
    long long monotonicMs() const override;
};

} // namespace platform
