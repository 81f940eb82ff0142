// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Subjects.h"

namespace {

constexpr std::array<std::string_view, 4> kOperatorTexts = {"+", "-", "x", "\xC3\xB7"};

constexpr std::array<Translatable, 4> kOperatorSigns = {
    //: The sign of addition in a question on the quiz screen and in the printed report, and
    //: in what the screen reader says. Write it as children of the language learn it.
    TRANSLATABLE("Quorvel", "+", "addition sign"),
    //: The sign of subtraction, as children of the language learn it.
    TRANSLATABLE("Quorvel", "-", "subtraction sign"),
    //: The sign of multiplication, as children of the language learn it ("x", "·", "×").
    TRANSLATABLE("Quorvel", "x", "multiplication sign"),
    //: The sign of division, as children of the language learn it ("÷", ":").
    TRANSLATABLE("Quorvel", "\xC3\xB7", "division sign"),
};

} // namespace

Text operatorText(Subject subject)
{
    return Text(kOperatorTexts[static_cast<std::size_t>(subject)]);
}

Translatable operatorSign(Subject subject)
{
    return kOperatorSigns[static_cast<std::size_t>(subject)];
}

std::optional<Subject> subjectOfOperator(std::string_view text)
{
    for (const Subject subject : kSubjects) {
        if (kOperatorTexts[static_cast<std::size_t>(subject)] == text)
            return subject;
    }
    return std::nullopt;
}
