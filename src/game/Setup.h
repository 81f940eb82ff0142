// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Translate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The choices of the three setup screens, as rules that need no window.

// The mask of the four subject boxes, in the order addition, subtraction,
// multiplication, division.
std::int32_t subjectMaskOf(const std::array<bool, 4>& checked);

// A range typed after "Other : " counts only when it is one of the hundred texts
// "0" to "99" exactly: no sign, no blank, no leading zero, no digit of another script.
std::optional<std::int32_t> rangeFromText(std::string_view text);

// The preset ranges and the time limits, in the order of their controls on screen.
inline constexpr std::array<std::int32_t, 5> kPresetRanges = {5, 10, 12, 15, 20};
inline constexpr std::array<std::int32_t, 6> kTimeLimits = {5, 10, 15, 30, 45, 60};

// What the setup screens and the quiz say in message boxes. The boxes size themselves.
namespace quiz_messages {
//: Error box on the subjects screen: OK pressed with no subject ticked. Capitals stress the
//: word, as in the other setup errors.
inline constexpr Translatable kNoSubject = TRANSLATABLE("Quorvel", "You MUST select at least one SUBJECT to begin Quorvel");
//: Error box on the range screen: the number typed after "Other : " is not one of 0 to 99.
inline constexpr Translatable kBadNumber = TRANSLATABLE("Quorvel", "You MUST enter NUMBERS to begin Quorvel");
//: Error box on the range screen: OK pressed with no range chosen.
inline constexpr Translatable kNoRange = TRANSLATABLE("Quorvel", "You MUST select a set of NUMBERS to begin Quorvel");
//: Error box on the range screen: "Other : " chosen and no number typed.
inline constexpr Translatable kNoNumber = TRANSLATABLE("Quorvel", "You MUST enter a NUMBER to begin Quorvel");
//: Error box on the time screen: OK pressed with no time limit ticked.
inline constexpr Translatable kNoTime = TRANSLATABLE("Quorvel", "You MUST enter a TIME LIMIT to begin Quorvel");
//: Information box after the time screen; the first question shows when it is closed. "OKAY" is
//: the box's OK button.
inline constexpr Translatable kReady = TRANSLATABLE("Quorvel", "Click OKAY when you are ready to begin!");
//: Box at the end of the quiz, after the hundredth answer; then the results screen opens.
inline constexpr Translatable kFinished = TRANSLATABLE("Quorvel", "You have finished.");
//: Caption of the error boxes of the setup screens.
inline constexpr Translatable kErrorCaption = TRANSLATABLE("Quorvel", "Error");
//: Caption of the box "Click OKAY when you are ready to begin!".
inline constexpr Translatable kInformationCaption = TRANSLATABLE("Quorvel", "Information");
} // namespace quiz_messages
