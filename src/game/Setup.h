// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Subjects.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The choices of the three setup screens, as rules that need no window.

// Whether each subject box is ticked, in the order of kSubjects.
using SubjectChecks = std::array<bool, kSubjects.size()>;

// The largest range of numbers, and the longest time limit in seconds, a quiz takes.
inline constexpr std::int32_t kLargestRange = 99;
inline constexpr std::int32_t kLongestTimeLimit = 60;

// The mask of the four subject boxes, in the order addition, subtraction,
// multiplication, division.
std::int32_t subjectMaskOf(const SubjectChecks& checked);

// A range typed after "Other : " counts only when it is one of the hundred texts
// "0" to "99" exactly: no sign, no blank, no leading zero, no digit of another script.
std::optional<std::int32_t> rangeFromText(std::string_view text);
