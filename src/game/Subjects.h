// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Text.h"
#include "core/Translate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The four subjects, which are also the four operations a question can ask. The rules work
// on these; the operator's text is made only where a question is shown or logged.
enum class Subject : std::uint8_t { Addition, Subtraction, Multiplication, Division };

// In the order of the subject boxes.
inline constexpr std::array<Subject, 4> kSubjects = {Subject::Addition, Subject::Subtraction,
                                                      Subject::Multiplication, Subject::Division};

// A subject's bit in the subject mask: 1, 2, 4, 8.
constexpr std::int32_t subjectBit(Subject subject)
{
    return std::int32_t{1} << static_cast<int>(subject);
}

// "+", "-", "x", "÷" (UTF-8): as the results file and the logs keep them.
Text operatorText(Subject subject);
// The sign as the player's language writes it on screen and in the report.
Translatable operatorSign(Subject subject);
// The subject whose operator text this is; none for any other text.
std::optional<Subject> subjectOfOperator(std::string_view text);
