// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Translate.h"

// The texts every message box shares, whoever shows it.
namespace messages {

//: The application's error box: %1 is the error's text, which ends without a full stop. End it
//: as the language ends a sentence ("%1.", "%1。", "%1।").
inline constexpr Translatable kErrorSentence = TRANSLATABLE("Quorvel", "%1.", "error box");
//: The button of every message box. Use the word the language's own dialogs use for it
//: (Qt's translation of its box button), and name it so in every text that asks the player
//: to click it.
inline constexpr Translatable kBoxButton = TRANSLATABLE("Quorvel", "OK", "message box button");

} // namespace messages
