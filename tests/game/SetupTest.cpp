// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Setup.h"

#include <gtest/gtest.h>

namespace {

TEST(SubjectMask, addsTheBitsOfTheCheckedBoxes)
{
    EXPECT_EQ(subjectMaskOf({false, false, false, false}), 0);
    EXPECT_EQ(subjectMaskOf({true, false, false, true}), 9);
    EXPECT_EQ(subjectMaskOf({true, true, true, true}), 15);
    EXPECT_EQ(subjectMaskOf({false, true, true, false}), 6);
}

// One box at a time, so that two subjects trading places cannot pass: the boxes in their
// order on screen stand for addition (1), subtraction (2), multiplication (4), division (8).
TEST(SubjectMask, eachBoxAloneGivesItsOwnSubject)
{
    const struct {
        std::array<bool, 4> checked;
        std::int32_t mask;
    } cases[] = {
        {{true, false, false, false}, 1},
        {{false, true, false, false}, 2},
        {{false, false, true, false}, 4},
        {{false, false, false, true}, 8},
        {{true, true, false, false}, 3},
        {{false, false, true, true}, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(subjectMaskOf(c.checked), c.mask) << c.mask;
}

TEST(RangeText, acceptsExactlyTheHundredTexts0To99)
{
    for (int n = 0; n <= 99; ++n)
        EXPECT_EQ(rangeFromText(std::to_string(n)), n) << n;
    for (const char* refused : {"", "07", "00", " 7", "7 ", "+7", "-1", "a", "1a", "100", "¹", "÷", "٣", "１"})
        EXPECT_EQ(rangeFromText(refused), std::nullopt) << refused;
}

} // namespace
