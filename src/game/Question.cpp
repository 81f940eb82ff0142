// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Question.h"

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
    static const OperationChoice m3{4, {kPlus, kMinus, kPlus, kMinus}};
    static const OperationChoice m5{4, {kPlus, kTimes, kPlus, kTimes}};
    static const OperationChoice m6{4, {kMinus, kTimes, kMinus, kTimes}};
    static const OperationChoice m7{6, {kMinus, kTimes, kPlus, kMinus, kTimes, kPlus}};
    static const OperationChoice m9{4, {kDivide, kPlus, kDivide, kPlus}};
    static const OperationChoice m10{4, {kDivide, kMinus, kDivide, kMinus}};
    static const OperationChoice m11{6, {kDivide, kPlus, kMinus, kDivide, kPlus, kMinus}};
    static const OperationChoice m12{4, {kDivide, kTimes, kDivide, kTimes}};
    static const OperationChoice m13{6, {kDivide, kPlus, kTimes, kDivide, kPlus, kTimes}};
    static const OperationChoice m14{6, {kDivide, kTimes, kMinus, kDivide, kTimes, kMinus}};
    static const OperationChoice m15{8, {kPlus, kMinus, kDivide, kTimes, kPlus, kMinus, kDivide, kTimes}};
    switch (mask) {
    case 3: return &m3;
    case 5: return &m5;
    case 6: return &m6;
    case 7: return &m7;
    case 9: return &m9;
    case 10: return &m10;
    case 11: return &m11;
    case 12: return &m12;
    case 13: return &m13;
    case 14: return &m14;
    case 15: return &m15;
    default: return nullptr;
    }
}

const char* singleSubjectOperator(std::int32_t mask)
{
    switch (mask) {
    case 1: return kPlus;
    case 2: return kMinus;
    case 4: return kTimes;
    case 8: return kDivide;
    default: return nullptr;
    }
}

} // namespace

TQuestion drawQuestion(TRandom& random, std::int32_t subjectMask, std::int32_t numberRange,
                       const std::function<TTimeOfDay()>& utcNow)
{
    TQuestion q;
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

Text questionLogText(std::int32_t first, const Text& op, std::int32_t second)
{
    return std::to_string(first) + " " + op + " " + std::to_string(second);
}

Text questionText(std::int32_t first, const Text& op, std::int32_t second)
{
    return questionLogText(first, op, second) + " =";
}
