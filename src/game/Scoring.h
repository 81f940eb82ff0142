// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Question.h"
#include "core/Error.h"

#include <cstdint>
#include <string_view>

// The conversion of a typed answer: leading blanks, then an optional sign and decimal
// digits, or "$" and hexadecimal digits; nothing may follow; a decimal value must fit 32
// bits. Anything else, a digit of another script included, raises ConversionError
// "'<text>' is not a valid integer value" with the text as it was typed.
class ConversionError : public GameError {
public:
    using GameError::GameError;
};
std::int32_t TextToInteger(std::string_view text);
// An answer as the player typed it: as TextToInteger, its digits from any one of the digit
// systems a child's keyboard types (Arabic-Indic, Devanagari, full-width, ...). A mixture of
// systems is no number. The error quotes the answer as typed.
std::int32_t AnswerToInteger(std::string_view typed);

// The result the question expects, in 32-bit arithmetic ("÷" divides whole numbers).
std::int32_t expectedResult(const Question& question);

// The two-character grade of a whole-number percentage, "F " to "A+".
Text GradeScale(std::int32_t percent);
