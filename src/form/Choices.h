// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Controls.h"

#include <array>
#include <cstdint>

// The controls of the setup screens and what each one stands for, in their order on screen.
struct Choice {
    ControlId control;
    std::int32_t value; // the range, or the time limit in seconds
};

// The subject boxes in the order the rules take them: addition, subtraction,
// multiplication, division.
inline constexpr std::array<ControlId, 4> kSubjectBoxes = {
    ControlId::CheckBox1, ControlId::CheckBox2, ControlId::CheckBox3, ControlId::CheckBox4};

// The preset ranges; "Other : " (RadioButton5) takes a number typed in ONum instead.
inline constexpr std::array<Choice, 5> kPresetRangeChoices = {{
    {ControlId::RadioButton1, 5},
    {ControlId::RadioButton2, 10},
    {ControlId::RadioButton6, 12},
    {ControlId::RadioButton3, 15},
    {ControlId::RadioButton4, 20},
}};

// The six range buttons, one group: the presets, then "Other : ".
inline constexpr std::array<ControlId, 6> kRangeButtons = {
    ControlId::RadioButton1, ControlId::RadioButton2, ControlId::RadioButton6,
    ControlId::RadioButton3, ControlId::RadioButton4, ControlId::RadioButton5};

// The time limits: six check boxes that act as one choice.
inline constexpr std::array<Choice, 6> kTimeLimitChoices = {{
    {ControlId::CheckBox5, 5},
    {ControlId::CheckBox6, 10},
    {ControlId::CheckBox7, 15},
    {ControlId::CheckBox8, 30},
    {ControlId::CheckBox9, 45},
    {ControlId::CheckBox10, 60},
}};
