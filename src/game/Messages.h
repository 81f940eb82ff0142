// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Translate.h"

// What the rules say in message boxes: the setup screens' refusals, the word before the first
// question and the end of the quiz. The boxes size themselves.
namespace messages {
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
} // namespace messages
