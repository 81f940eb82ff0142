// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/TimeOfDay.h"

#include <cstdint>

// The quiz's pseudo-random generator: a linear congruential generator seeded from the
// time of day in UTC, exactly as the game has always drawn its questions.
class RandomGenerator {
public:
    // RandomSeed := milliseconds since midnight of the given UTC time of day.
    void SeedFromClock(const TimeOfDay& utc);

    // Advances the seed (× 134775813 + 1, modulo 2^32) and returns the upper 32 bits of
    // seed × range: a value from 0 to range - 1, or 0 for a range of 0.
    std::int32_t NextRandom(std::int32_t range);

    std::uint32_t RandomSeed = 0;
};
