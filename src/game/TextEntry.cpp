// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextEntry.h"

namespace {

char upperCaseAtoZ(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

TEntryStep enterCharacter(Text buffer, char character, const TEntrySettings& settings)
{
    TEntryStep step{std::move(buffer), {}, character};

    // The five steps run in this order for every character; their interplay makes the
    // buffer stop at Bound + 1 with the last character replaced.
    if (character == kBackspace) {
        if (!step.Buffer.empty())
            step.Buffer.pop_back();
    } else if (character == kEnter) {
        step.Accepted = settings.AcceptsName && step.Buffer.size() > 2;
    }

    if (step.Buffer.size() > settings.Bound)
        step.Buffer.pop_back();

    if (character != kBackspace && character != kEnter) {
        if (step.Buffer.empty() || step.Buffer.back() == ' ')
            step.Character = upperCaseAtoZ(character);
        step.Buffer.push_back(step.Character);
    }

    step.Echo = step.Buffer;
    step.Echo.append(settings.TrailingSpaces);
    return step;
}
