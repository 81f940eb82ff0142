// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Error.h"
#include "core/Translate.h"
#include "SessionState.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

// The conversion of a typed answer: leading blanks, then an optional sign and decimal
// digits, or "$" and hexadecimal digits; nothing may follow; a decimal value must fit 32
// bits. Anything else raises TConversionError "'<text>' is not a valid integer value".
class TConversionError : public EError {
public:
    using EError::EError;
};
std::int32_t TextToInteger(std::string_view text);

// The result the question expects, in 32-bit arithmetic ("÷" divides whole numbers).
std::int32_t ExpectedResult(std::int32_t first, const Text& op, std::int32_t second);

// The two-character grade of a whole-number percentage, "F " to "A+".
Text GradeScale(std::int32_t percent);

// The texts of the running-total labels, in the language of the translation.
Text scoreCaption(std::int32_t score, const TTranslate& translate = keepEnglish);
Text correctCaption(std::int32_t correct, const TTranslate& translate = keepEnglish);
Text wrongCaption(std::int32_t wrong, const TTranslate& translate = keepEnglish);
Text gradeCaption(const Text& grade, const TTranslate& translate = keepEnglish);
