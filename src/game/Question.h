// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Random.h"
#include "SessionState.h"
#include "Subjects.h"
#include "core/Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// One question: its operands and its operation. Scratch is the work cell of
// the draw: the operation value (1 to a) where several subjects are chosen, then the sum of a
// subtraction or the product of a division.
struct Question {
    std::int32_t FirstOperand = 0;
    std::int32_t SecondOperand = 0;
    Subject Operation = Subject::Addition;
    std::int32_t Scratch = 0;
};

// Draws one question: two operands from 0 to range - 1, the operator from the subject mask
// (through the operation table when several subjects are chosen), subtraction reshaped so
// that the answer is never negative and division so that it divides exactly.
// `utcNow` is read at the two points where the generator is seeded from the clock; the
// second reading is taken only when several subjects are chosen.
Question drawQuestion(RandomGenerator& random, std::int32_t subjectMask, std::int32_t numberRange,
                      const std::function<TimeOfDay()>& utcNow);

// The question the session record holds: its operands and its operator text. Throws
// std::logic_error if that text is no operator's.
Question questionIn(const TSessionState& session);

// "12 - 5 =": as shown to the player, with the signs, order and digits of the player's
// language.
Text questionText(const Question& question, const Translator& translate = keepEnglish);
// "12 - 5": as kept in the question log and the results file, in every language.
Text questionLogText(const Question& question);
// The question of a log text; none for any other text.
std::optional<Question> questionOfLog(std::string_view logText);
