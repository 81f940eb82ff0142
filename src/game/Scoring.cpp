// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Scoring.h"

#include "core/Writing.h"

#include <array>
#include <limits>
#include <string>
#include <utility>

namespace {

// Turns typed answers into 32-bit integers, works out a question's expected result and maps a
// percentage to a grade. A player's answer first has its digits brought to ASCII, then goes
// through the strict parser; a rejection at either stage ends in a ConversionError quoting the
// typed text. The functions share no changing state.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void notAnInteger(std::string_view text)
{
    //: The error box of an answer that is not a whole number; %1 is the answer as typed.
    throw ConversionError(TRANSLATABLE("Quorvel", "'%1' is not a valid integer value"), {std::string(text)});
}

} // namespace

std::int32_t TextToInteger(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    // Rejects empty and all-blank text, and keeps the read of text[at] below in bounds.
    if (at == text.size())
        notAnInteger(text);

    if (text[at] == '$') {
        ++at;
        if (at == text.size())
            notAnInteger(text);
        std::uint64_t value = 0;
        for (; at < text.size(); ++at) {
            const int digit = hexDigit(text[at]);
            if (digit < 0)
                notAnInteger(text);
            // The range test after each digit keeps the 64-bit value from overflowing, however
            // many digits follow.
            value = value * 16 + static_cast<std::uint64_t>(digit);
            // Hexadecimal takes the full 32 bits, so $FFFFFFFF is -1.
            if (value > std::numeric_limits<std::uint32_t>::max())
                notAnInteger(text);
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    if (at == text.size())
        notAnInteger(text);
    std::int64_t value = 0;
    // Digits are gathered as a positive magnitude, so a minus sign allows one more: -2147483648
    // passes, 2147483648 is refused.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9')
            notAnInteger(text);
        value = value * 10 + (c - '0');
        if (value > limit)
            notAnInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t AnswerToInteger(std::string_view typed)
{
    const std::optional<Text> ascii = asciiDigits(typed);
    if (!ascii)
        notAnInteger(typed);
    try {
        return TextToInteger(*ascii);
    } catch (const ConversionError&) {
        // Raised anew because the inner error quotes the ASCII form, not what the player typed.
        notAnInteger(typed);
    }
}

std::int32_t expectedResult(const Question& question)
{
    const std::int32_t first = question.FirstOperand;
    const std::int32_t second = question.SecondOperand;
    switch (question.Operation) {
    case Subject::Addition: return first + second;
    case Subject::Subtraction: return first - second;
    case Subject::Multiplication: return first * second;
    // The remainder is dropped, so 7 ÷ 2 gives 3; a zero divisor gives 0 instead of undefined
    // behaviour.
    case Subject::Division: return second == 0 ? 0 : first / second;
    }
    return 0;
}

Text GradeScale(std::int32_t percent)
{
    // A run of tests in ascending order, each later hit overriding the earlier.
    static const std::array<std::pair<std::int32_t, const char*>, 12> above = {{
        {59, "D-"}, {62, "D "}, {66, "D+"}, {69, "C-"}, {72, "C "}, {76, "C+"},
        {79, "B-"}, {82, "B "}, {86, "B+"}, {89, "A-"}, {92, "A "}, {99, "A+"},
    }};
    Text grade = "F ";
    for (const auto& [threshold, text] : above) {
        // The comparison is strict: 59 stays "F " and 60 becomes "D-"; 99 is still "A " and 100
        // reaches "A+".
        if (percent > threshold)
            grade = text;
    }
    return grade;
}
