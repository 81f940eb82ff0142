// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Subjects.h"

namespace {

constexpr std::array<std::string_view, 4> kOperatorTexts = {"+", "-", "x", "\xC3\xB7"};

} // namespace

Text operatorText(Subject subject)
{
    return Text(kOperatorTexts[static_cast<std::size_t>(subject)]);
}

std::optional<Subject> subjectOfOperator(std::string_view text)
{
    for (const Subject subject : kSubjects) {
        if (kOperatorTexts[static_cast<std::size_t>(subject)] == text)
            return subject;
    }
    return std::nullopt;
}
