// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Random.h"

void TRandom::SeedFromClock(const TTimeOfDay& utc)
{
    RandomSeed = static_cast<std::uint32_t>(((utc.Hour * 60 + utc.Minute) * 60 + utc.Second) * 1000 + utc.Millisecond);
}

std::int32_t TRandom::NextRandom(std::int32_t range)
{
    RandomSeed = RandomSeed * 134775813u + 1u;
    const std::uint64_t product = static_cast<std::uint64_t>(RandomSeed) * static_cast<std::uint32_t>(range);
    return static_cast<std::int32_t>(product >> 32);
}
