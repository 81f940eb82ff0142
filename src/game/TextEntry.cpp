// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextEntry.h"

#include "core/UnicodeTables.h"

namespace {

// Only the letters a to z change case.
Text upperCaseAtoZ(Text character)
{
    if (character.size() == 1 && character[0] >= 'a' && character[0] <= 'z')
        character[0] = static_cast<char>(character[0] - 'a' + 'A');
    return character;
}

} // namespace

std::size_t nameLength(std::string_view name, const CharacterStarts& characters)
{
    const std::vector<std::size_t> starts = characters(name);
    std::size_t length = 0;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : name.size();
        const std::u32string character = codePointsOf(name.substr(starts[k], end - starts[k]));
        if (character.empty())
            continue;
        if (inRanges(unicode_tables::kWide, character.front())) {
            length += 2;
            continue;
        }
        length += 1;
        for (std::size_t c = 1; c < character.size(); ++c)
            length += inRanges(unicode_tables::kSpacingMarks, character[c]) ? 1 : 0;
    }
    return length;
}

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
    // A key that only adds to the last character (a combining accent, a vowel sign, an emoji
    // modifier or joiner, the second half of a flag) goes with that character: at the limit it
    // must not replace it, or its piece would land on the character before.
    const bool extendsLast = !backspace && !enter && !step.buffer.empty() &&
        characters(step.buffer + step.character).size() == characters(step.buffer).size();

    // The five steps run in this order for every character; their interplay makes the
    // buffer stop at bound + 1 characters with the last one replaced.
    if (backspace) {
        step.buffer.resize(lastStart());
    } else if (enter) {
        step.accepted = settings.acceptsName && nameLength(step.buffer, characters) > 2;
    }

    if (!extendsLast && characters(step.buffer).size() > settings.bound)
        step.buffer.resize(lastStart());

    if (!backspace && !enter) {
        if (step.buffer.empty() || std::string_view(step.buffer).substr(lastStart()) == " ")
            step.character = upperCaseAtoZ(std::move(step.character));
        // Korean typed letter by letter becomes the syllables a reader sees (and the faces have).
        Text before = step.buffer;
        step.buffer = composedHangul(before + step.character);
        // Some scripts make the platform count the characters before them anew (Qt splits a
        // mark from its letter once Myanmar follows): the entry still never holds more than
        // bound + 1 characters, the characters before the new one giving way.
        while (!before.empty() && characters(step.buffer).size() > settings.bound + 1) {
            const std::vector<std::size_t> starts = characters(before);
            before.resize(starts.empty() ? 0 : starts.back());
            step.buffer = composedHangul(before + step.character);
        }
    }

    step.echo = step.buffer;
    step.echo.append(settings.trailingSpaces);
    return step;
}
