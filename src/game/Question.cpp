// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Question.h"

#include "core/Writing.h"

#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

//: A question on the quiz screen and in the printed report: %1 is the first number, %2 the
//: sign, %3 the second number. Put them in the order the children's school books write a sum.
constexpr Translatable kQuestionFormat = TRANSLATABLE("Quorvel", "%1 %2 %3 =", "question");

// For each mask of two or more subjects: the number a of equally likely values and the
// operation that each value 1..a selects.
struct OperationChoice {
    // Twice the number of subjects in the mask: 4 for two subjects, 6 for three, 8 for all four.
    std::int32_t values;
    // Only the first `values` entries are read. The shorter tables leave the rest of the eight at
    // their default, so `values` must never exceed the entries written out.
    std::array<Subject, 8> byValue;
};

// Each table lists every subject of its mask exactly twice, which keeps the chances equal: with
// three subjects, two values in six for each. The tables are static because the caller receives a
// pointer into them. A mask of one subject or of none gives null.
const OperationChoice* operationChoiceFor(std::int32_t mask)
{
    // These are constexpr because the case labels below are built from them.
    constexpr std::int32_t add = subjectBit(Subject::Addition), sub = subjectBit(Subject::Subtraction),
                           mul = subjectBit(Subject::Multiplication), div = subjectBit(Subject::Division);
    constexpr Subject kPlus = Subject::Addition, kMinus = Subject::Subtraction, kTimes = Subject::Multiplication,
                      kDivide = Subject::Division;
    static const OperationChoice addSub{4, {kPlus, kMinus, kPlus, kMinus}};
    static const OperationChoice addMul{4, {kPlus, kTimes, kPlus, kTimes}};
    static const OperationChoice subMul{4, {kMinus, kTimes, kMinus, kTimes}};
    static const OperationChoice addSubMul{6, {kMinus, kTimes, kPlus, kMinus, kTimes, kPlus}};
    static const OperationChoice addDiv{4, {kDivide, kPlus, kDivide, kPlus}};
    static const OperationChoice subDiv{4, {kDivide, kMinus, kDivide, kMinus}};
    static const OperationChoice addSubDiv{6, {kDivide, kPlus, kMinus, kDivide, kPlus, kMinus}};
    static const OperationChoice mulDiv{4, {kDivide, kTimes, kDivide, kTimes}};
    static const OperationChoice addMulDiv{6, {kDivide, kPlus, kTimes, kDivide, kPlus, kTimes}};
    static const OperationChoice subMulDiv{6, {kDivide, kTimes, kMinus, kDivide, kTimes, kMinus}};
    static const OperationChoice all{8, {kPlus, kMinus, kDivide, kTimes, kPlus, kMinus, kDivide, kTimes}};
    switch (mask) {
    case add | sub: return &addSub;
    case add | mul: return &addMul;
    case sub | mul: return &subMul;
    case add | sub | mul: return &addSubMul;
    case add | div: return &addDiv;
    case sub | div: return &subDiv;
    case add | sub | div: return &addSubDiv;
    case mul | div: return &mulDiv;
    case add | mul | div: return &addMulDiv;
    case sub | mul | div: return &subMulDiv;
    case add | sub | mul | div: return &all;
    default: return nullptr;
    }
}

// Compares the whole mask rather than testing a bit, so a mask with two or more subjects matches
// none and goes on to the operation table.
std::optional<Subject> singleSubject(std::int32_t mask)
{
    for (const Subject subject : kSubjects) {
        if (mask == subjectBit(subject))
            return subject;
    }
    return std::nullopt;
}

} // namespace

// The operands are drawn before the operation is known, and are then reshaped to suit it. Addition
// and multiplication keep them as drawn.
Question drawQuestion(RandomGenerator& random, std::int32_t subjectMask, std::int32_t numberRange,
                      const std::function<TimeOfDay()>& utcNow)
{
    Question q;
    random.SeedFromClock(utcNow());
    q.FirstOperand = random.NextRandom(numberRange);
    q.SecondOperand = random.NextRandom(numberRange);

    // A single subject needs no second draw. A mask that fits neither branch, such as 0, leaves
    // the operation at its default, Addition.
    if (const std::optional<Subject> subject = singleSubject(subjectMask)) {
        q.Operation = *subject;
    } else if (const OperationChoice* choice = operationChoiceFor(subjectMask)) {
        random.SeedFromClock(utcNow());
        q.Scratch = 1 + random.NextRandom(choice->values);
        // Scratch counts from 1 and the table from 0. For addition with subtraction, a Scratch of
        // 3 reads entry 2, which is addition.
        q.Operation = choice->byValue[static_cast<std::size_t>(q.Scratch - 1)];
    }

    // The drawn numbers become the two parts of a sum. Draws of 7 and 5 give Scratch 12 and the
    // question 12 - 7, whose answer is the second draw, 5. As no draw is below 0, neither is the
    // answer.
    if (q.Operation == Subject::Subtraction) {
        q.Scratch = q.FirstOperand + q.SecondOperand;
        const std::int32_t drawnSecond = q.SecondOperand;
        q.FirstOperand = q.Scratch;
        q.SecondOperand = q.Scratch - drawnSecond;
    } else if (q.Operation == Subject::Division) {
        if (numberRange < 2) {
            // No operand but 0 can be drawn from so small a range, and re-drawing would
            // never end: such a division question is 1 ÷ 1.
            q.FirstOperand = 1;
            q.SecondOperand = 1;
        }
        // Neither draw may stay 0: a second draw of 0 would be divided by below, and a first draw
        // of 0 would end up as the divisor shown to the player. Re-drawing goes on with the same
        // generator, without a new seed.
        while (q.FirstOperand == 0)
            q.FirstOperand = random.NextRandom(numberRange);
        while (q.SecondOperand == 0)
            q.SecondOperand = random.NextRandom(numberRange);
        // Draws of 6 and 4 give the product 24 and the question 24 ÷ 6, whose answer is the second
        // draw, 4. Building from the product leaves no remainder.
        q.Scratch = q.FirstOperand * q.SecondOperand;
        const std::int32_t drawnSecond = q.SecondOperand;
        q.FirstOperand = q.Scratch;
        q.SecondOperand = q.Scratch / drawnSecond;
    }
    return q;
}

// Rebuilds the question from the record, where the operation is kept as text. Scratch is not kept
// there and comes back as 0.
Question questionIn(const TSessionState& session)
{
    const std::optional<Subject> operation = subjectOfOperator(session.Operator);
    if (!operation)
        throw std::logic_error("the session holds no question: its operator is '" + session.Operator + "'");
    return {session.FirstOperand, session.SecondOperand, *operation};
}

// The single blanks around the operator are what questionOfLog splits at, so the two functions
// must change together.
Text questionLogText(const Question& question)
{
    return std::to_string(question.FirstOperand) + " " + operatorText(question.Operation) + " " +
        std::to_string(question.SecondOperand);
}

// For display only. The digits and the sign may be those of another script or language, so this
// text must not be parsed or logged in place of questionLogText.
Text questionText(const Question& question, const Translator& translate)
{
    const Writing writing = writingOf(translate);
    return fillIn(translate(kQuestionFormat), {withDigits(std::to_string(question.FirstOperand), writing),
                                               translate(operatorSign(question.Operation)),
                                               withDigits(std::to_string(question.SecondOperand), writing)});
}

// Reverses questionLogText. In "12 - 5" the blanks are at 2 and 4, so the parts are "12", "-" and
// "5".
std::optional<Question> questionOfLog(std::string_view logText)
{
    const std::size_t firstBlank = logText.find(' ');
    // Without a first blank there is no place to search on from, so "not found" is passed along
    // and the check below covers both cases.
    const std::size_t secondBlank = firstBlank == std::string_view::npos ? firstBlank : logText.find(' ', firstBlank + 1);
    if (secondBlank == std::string_view::npos)
        return std::nullopt;
    const auto number = [](std::string_view text) -> std::optional<std::int32_t> {
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole part must be a number that fits 32 bits. The shown form "12 - 5 =" fails here,
        // since its last part is "5 =".
        if (error != std::errc{} || end != text.data() + text.size() || text.empty())
            return std::nullopt;
        return value;
    };
    const std::optional<Subject> operation = subjectOfOperator(logText.substr(firstBlank + 1, secondBlank - firstBlank - 1));
    const std::optional<std::int32_t> first = number(logText.substr(0, firstBlank));
    const std::optional<std::int32_t> second = number(logText.substr(secondBlank + 1));
    if (!operation || !first || !second)
        return std::nullopt;
    return Question{*first, *second, *operation};
}
