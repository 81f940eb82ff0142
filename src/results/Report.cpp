// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Report.h"

#include "core/Writing.h"
#include "game/Question.h"

#include <array>
#include <string>

namespace {

constexpr int kLeft = 100;
constexpr int kTop = 100;
constexpr int kPitch = 75;
constexpr std::array<int, 3> kColumns = {100, 1000, 1900};
constexpr int kNumberOffset = 50;
constexpr int kTextOffset = 180;

//: The printed report's first line; %1 is the player's name, %2 the number of questions
//: answered. The page is wide: room is no concern.
constexpr Translatable kHeader = TRANSLATABLE("Quorvel", "Quorvel Results for %1!     Total Questions: %2");
//: The printed report's second line: right and wrong answers, the score in percent and the
//: grade ("A+" to "F ", or "N"). The page is wide: room is no concern.
constexpr Translatable kSummary =
    TRANSLATABLE("Quorvel", "Correct Answers: %1   Wrong Answers: %2   Score: %3%   Grade: %4");

constexpr int slotY(int slot)
{
    return kTop + kPitch * slot;
}

} // namespace

std::vector<TPrintItem> BuildReport(const TSessionState& s, const Translator& translate)
{
    const int answered = s.QuestionNo - 1;
    const int rows = answered / 3 + (answered % 3 != 0 ? 1 : 0);

    const Writing writing = writingOf(translate);
    const auto number = [&](std::int32_t value) { return withDigits(std::to_string(value), writing); };
    // A question in the signs and digits of the player's language; the answer as logged, in
    // those digits too.
    const auto line = [&](int k) {
        const std::optional<Question> question = questionOfLog(s.QuestionLog[k]);
        const Text shown = question ? questionText(*question, translate) : s.QuestionLog[k] + " =";
        return shown + " " + withDigits(s.AnswerLog[k], writing);
    };

    std::vector<TPrintItem> items;
    items.reserve(static_cast<std::size_t>(3 + 3 * answered));
    items.push_back({kLeft, slotY(0), fillIn(translate(kHeader), {isolatedIn(s.PlayerName, writing), number(answered)})});
    items.push_back({kLeft, slotY(1),
                     fillIn(translate(kSummary),
                            {number(s.CorrectCount), number(s.WrongCount), number(s.Score), isolatedIn(s.Grade, writing)})});

    for (int row = 1; row <= rows; ++row) {
        const int y = slotY(row + 3);
        for (int column = 0; column < 3; ++column) {
            const int k = row + column * rows;
            if (k > answered)
                continue;
            const int x0 = kColumns[static_cast<std::size_t>(column)];
            items.push_back({x0, y, s.CheckLog[k]});
            items.push_back({x0 + kNumberOffset, y, number(k)});
            items.push_back({x0 + kTextOffset, y, line(k)});
        }
    }
    items.push_back({kLeft, slotY(rows + 6), s.ResultMessage});
    for (TPrintItem& item : items)
        item.FromRight = writing.rightToLeft;
    return items;
}
