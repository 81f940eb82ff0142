// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Question.h"

#include "Subjects.h"

#include <array>
#include <string>

namespace {

// For each mask of two or more subjects: the number a of equally likely values and the
// operator that each value 1..a selects.
struct OperationChoice {
    std::int32_t values;
    std::array<const char*, 8> byValue;
};

const OperationChoice* operationChoiceFor(std::int32_t mask)
{
    constexpr std::int32_t add = kAddition, sub = kSubtraction, mul = kMultiplication, div = kDivision;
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

const char* singleSubjectOperator(std::int32_t mask)
{
    switch (mask) {
    case kAddition: return kPlus;
    case kSubtraction: return kMinus;
    case kMultiplication: return kTimes;
    case kDivision: return kDivide;
    default: return nullptr;
    }
}

} // namespace

Question drawQuestion(RandomGenerator& random, std::int32_t subjectMask, std::int32_t numberRange,
                      const std::function<TimeOfDay()>& utcNow)
{
    Question q;
    random.SeedFromClock(utcNow());
    q.FirstOperand = random.NextRandom(numberRange);
    q.SecondOperand = random.NextRandom(numberRange);

    if (const char* op = singleSubjectOperator(subjectMask)) {
        q.Operator = op;
    } else if (const OperationChoice* choice = operationChoiceFor(subjectMask)) {
        random.SeedFromClock(utcNow());
        q.Scratch = 1 + random.NextRandom(choice->values);
        q.Operator = choice->byValue[static_cast<std::size_t>(q.Scratch - 1)];
    }

    if (q.Operator == kMinus) {
        q.Scratch = q.FirstOperand + q.SecondOperand;
        const std::int32_t drawnSecond = q.SecondOperand;
        q.FirstOperand = q.Scratch;
        q.SecondOperand = q.Scratch - drawnSecond;
    } else if (q.Operator == kDivide) {
        if (numberRange < 2) {
            // No operand but 0 can be drawn from so small a range, and re-drawing would
            // never end: such a division question is 1 ÷ 1.
            q.FirstOperand = 1;
            q.SecondOperand = 1;
        }
        while (q.FirstOperand == 0)
            q.FirstOperand = random.NextRandom(numberRange);
        while (q.SecondOperand == 0)
            q.SecondOperand = random.NextRandom(numberRange);
        q.Scratch = q.FirstOperand * q.SecondOperand;
        const std::int32_t drawnSecond = q.SecondOperand;
        q.FirstOperand = q.Scratch;
        q.SecondOperand = q.Scratch / drawnSecond;
    }
    return q;
}

Text questionLogText(const Question& question)
{
    return std::to_string(question.FirstOperand) + " " + question.Operator + " " + std::to_string(question.SecondOperand);
}

Text questionText(const Question& question)
{
    return questionLogText(question) + " =";
}
