// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Random.h"

// Keeps one 32-bit state that seeding replaces and each draw advances, so equal seeds and ranges
// replay the same draws.
void RandomGenerator::SeedFromClock(const TimeOfDay& utc)
{
    RandomSeed = static_cast<std::uint32_t>(((utc.hour * 60 + utc.minute) * 60 + utc.second) * 1000 + utc.millisecond);
}

std::int32_t RandomGenerator::NextRandom(std::int32_t range)
{
    RandomSeed = RandomSeed * 134775813u + 1u;
    // Widened to 64 bits so the high half survives: seed 2^31 with range 10 gives 5.
    const std::uint64_t product = static_cast<std::uint64_t>(RandomSeed) * static_cast<std::uint32_t>(range);
    return static_cast<std::int32_t>(product >> 32);
}
