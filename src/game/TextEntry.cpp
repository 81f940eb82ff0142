// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextEntry.h"

namespace {

// Only the letters a to z change case.
Text upperCaseAtoZ(Text character)
{
    if (character.size() == 1 && character[0] >= 'a' && character[0] <= 'z')
        character[0] = static_cast<char>(character[0] - 'a' + 'A');
    return character;
}

} // namespace

EntryStep enterCharacter(Text buffer, std::string_view character, const EntrySettings& settings,
                         const CharacterStarts& characters)
{
    EntryStep step{std::move(buffer), {}, validUtf8(character)};
    // One character goes in at a time: of a text of several, its first.
    if (const std::vector<std::size_t> starts = characters(step.character); starts.size() > 1)
        step.character.resize(starts[1]);
    const auto lastStart = [&]() -> std::size_t {
        const std::vector<std::size_t> starts = characters(step.buffer);
        return starts.empty() ? 0 : starts.back();
    };
    const bool backspace = step.character == kBackspace;
    const bool enter = step.character == kEnter;

    // The five steps run in this order for every character; their interplay makes the
    // buffer stop at bound + 1 characters with the last one replaced.
    if (backspace) {
        step.buffer.resize(lastStart());
    } else if (enter) {
        step.accepted = settings.acceptsName && characters(step.buffer).size() > 2;
    }

    if (characters(step.buffer).size() > settings.bound)
        step.buffer.resize(lastStart());

    if (!backspace && !enter) {
        if (step.buffer.empty() || std::string_view(step.buffer).substr(lastStart()) == " ")
            step.character = upperCaseAtoZ(std::move(step.character));
        step.buffer += step.character;
    }

    step.echo = step.buffer;
    step.echo.append(settings.trailingSpaces);
    return step;
}
