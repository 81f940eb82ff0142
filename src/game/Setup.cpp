// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Setup.h"

#include "Subjects.h"

// Each ticked box adds a distinct bit, so addition and multiplication together give 1 + 4 = 5, and
// no ticks give 0.
std::int32_t subjectMaskOf(const SubjectChecks& checked)
{
    std::int32_t mask = 0;
    for (std::size_t i = 0; i < kSubjects.size(); ++i) {
        if (checked[i])
            mask += subjectBit(kSubjects[i]);
    }
    return mask;
}

std::optional<std::int32_t> rangeFromText(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.size() == 1 && isDigit(text[0]))
        return text[0] - '0';
    // A first digit of 0 fails here, so "07" falls through to nullopt, while "42" gives 4 * 10 + 2
    // = 42.
    if (text.size() == 2 && text[0] >= '1' && text[0] <= '9' && isDigit(text[1]))
        return (text[0] - '0') * 10 + (text[1] - '0');
    return std::nullopt;
}
