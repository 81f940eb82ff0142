// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Random.h"
#include "SessionState.h"

#include <cstdint>
#include <functional>

// The operator texts. Division is the single Windows-1252 byte 0xF7.
inline constexpr const char* kPlus = "+";
inline constexpr const char* kMinus = "-";
inline constexpr const char* kTimes = "x";
inline constexpr const char* kDivide = "\xF7";

struct TQuestion {
    std::int32_t FirstOperand = 0;
    std::int32_t SecondOperand = 0;
    Text Operator;
    std::int32_t Scratch = 0;
};

// Draws one question: two operands from 0 to range - 1, the operator from the subject mask
// (through the operation table when several subjects are chosen), subtraction reshaped so
// that the answer is never negative and division so that it divides exactly.
// `utcNow` is read at the two points where the generator is seeded from the clock; the
// second reading is taken only when several subjects are chosen.
TQuestion drawQuestion(TRandom& random, std::int32_t subjectMask, std::int32_t numberRange,
                       const std::function<TTimeOfDay()>& utcNow);

// "12 - 5 =": as shown to the player.
Text questionText(std::int32_t first, const Text& op, std::int32_t second);
// "12 - 5": as kept in the question log.
Text questionLogText(std::int32_t first, const Text& op, std::int32_t second);
