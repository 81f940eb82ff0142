// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SessionState.h"
#include "core/Translate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The choices of the three setup screens, as rules that need no window.

// Bits of the subject mask.
inline constexpr std::int32_t kAddition = 1;
inline constexpr std::int32_t kSubtraction = 2;
inline constexpr std::int32_t kMultiplication = 4;
inline constexpr std::int32_t kDivision = 8;

// The mask of the four subject boxes, in the order addition, subtraction,
// multiplication, division.
std::int32_t subjectMaskOf(const std::array<bool, 4>& checked);

// A range typed after "Other : " counts only when it is one of the hundred texts
// "0" to "99" exactly: no sign, no blank, no leading zero.
std::optional<std::int32_t> rangeFromText(std::string_view text);

// The preset ranges and the time limits, in the order of their controls on screen.
inline constexpr std::array<std::int32_t, 5> kPresetRanges = {5, 10, 12, 15, 20};
inline constexpr std::array<std::int32_t, 6> kTimeLimits = {5, 10, 15, 30, 45, 60};

namespace setup_messages {
inline constexpr const char* kNoSubject = TRANSLATABLE("Quorvel", "You MUST select at least one SUBJECT to begin Quorvel");
inline constexpr const char* kBadNumber = TRANSLATABLE("Quorvel", "You MUST enter NUMBERS to begin Quorvel");
inline constexpr const char* kNoRange = TRANSLATABLE("Quorvel", "You MUST select a set of NUMBERS to begin Quorvel");
inline constexpr const char* kNoNumber = TRANSLATABLE("Quorvel", "You MUST enter a NUMBER to begin Quorvel");
inline constexpr const char* kNoTime = TRANSLATABLE("Quorvel", "You MUST enter a TIME LIMIT to begin Quorvel");
inline constexpr const char* kReady = TRANSLATABLE("Quorvel", "Click OKAY when you are ready to begin!");
} // namespace setup_messages
