// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/DeadlineWatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A run of looks at the clock: the time of day seen and the real milliseconds passed
// since the deadline was armed at 10:00:00 for 10:00:10.
struct Look {
    // Counted from midnight, so it starts again at 0: the look at 3 in the last case comes four
    // seconds after the one at kSecondsPerDay - 1.
    int second;
    long long ms;
};
struct Case {
    const char* name;
    std::vector<Look> looks;
    int ringsAtLook; // -1: never
};

constexpr int kTen = 10 * 3600;

TEST(DeadlineWatch, ringsOnceTheClockPassesTheDeadlineAndFollowsAClockThatIsSet)
{
    // Traced for the hour forward: one real second takes the clock from 10:00:00 to 11:00:01, an
    // hour too much, so the deadline becomes 11:00:10 and the look at kTen + 3610, index 2, rings.
    const Case cases[] = {
        {"every second", {{kTen + 1, 1000}, {kTen + 9, 9000}, {kTen + 10, 10000}, {kTen + 11, 11000}}, 2},
        {"a late look (a hidden tab) still rings", {{kTen + 1, 1000}, {kTen + 40, 40000}}, 1},
        {"the clock set an hour forward: the deadline moves with it",
         {{kTen + 3601, 1000}, {kTen + 3609, 9000}, {kTen + 3610, 10000}}, 2},
        {"the clock set an hour back: it rings after the real ten seconds",
         {{kTen - 3599, 1000}, {kTen - 3591, 9000}, {kTen - 3590, 10000}}, 2},
        {"the clock set to just before midnight: five real seconds are not ten",
         {{kSecondsPerDay - 1, 1000}, {3, 5000}}, -1},
    };
    for (const Case& c : cases) {
        DeadlineWatch watch;
        watch.arm(kTen + 10, kTen, 0);
        int rang = -1;
        // Stops at the first ring, so rang holds the earliest look that rang and stays -1 when
        // none did.
        for (std::size_t i = 0; i < c.looks.size() && rang < 0; ++i) {
            if (watch.look(c.looks[i].second, c.looks[i].ms))
                rang = static_cast<int>(i);
        }
        EXPECT_EQ(rang, c.ringsAtLook) << c.name;
    }
}

TEST(DeadlineWatch, aDeadlineJustBeforeMidnightRingsAfterIt)
{
    DeadlineWatch watch;
    // Three seconds are left at arming. The second look reads 1, a smaller number than the
    // deadline, yet it is six seconds on from arming, so comparing the two numbers alone would
    // miss the ring.
    watch.arm(kSecondsPerDay - 2, kSecondsPerDay - 5, 0);
    EXPECT_FALSE(watch.look(kSecondsPerDay - 3, 2000));
    EXPECT_TRUE(watch.look(1, 6000));
}

TEST(DeadlineWatch, aDisarmedWatchNeverRings)
{
    DeadlineWatch watch;
    EXPECT_FALSE(watch.look(kTen + 100, 100000));
    watch.arm(kTen + 10, kTen, 0);
    watch.disarm();
    EXPECT_FALSE(watch.look(kTen + 20, 20000));
    EXPECT_FALSE(watch.armed());
}

} // namespace
