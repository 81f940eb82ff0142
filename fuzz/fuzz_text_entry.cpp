// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry algorithm fed key by key, as the keyboard path gives keys: each key one to four
// bytes, UTF-8 or not, characters counted by the platform's grapheme rules. The buffer is
// always well-formed UTF-8 and never grows past Bound + 1 characters; the echo is always the
// buffer and its trailing blanks; what a key appends is its first character, upper-cased
// only from a to z, Korean letters joining into syllables; a name is accepted only by
// Enter, when it counts more than 2 (a wide character counting two).
#include "game/TextEntry.h"
#include "platform/Characters.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const EntrySettings& settings = (data[0] & 1) ? kNameEntry : kAnswerEntry;
    Text buffer;
    for (std::size_t i = 1; i < size;) {
        // The low bits of a length byte say how many bytes the key holds.
        const std::size_t length = std::min<std::size_t>(1 + (data[i] & 3), size - i - 1);
        ++i;
        const std::string key(reinterpret_cast<const char*>(data + i), length);
        i += length;
        // What the key types is its first character, ill-formed bytes replaced.
        Text typed = validUtf8(key);
        if (const auto starts = platform::characterStarts(typed); starts.size() > 1)
            typed.resize(starts[1]);
        const std::size_t before = nameLength(buffer, platform::characterStarts);
        const EntryStep step = enterCharacter(buffer, key, settings, platform::characterStarts);
        if (validUtf8(step.buffer) != step.buffer)
            std::abort();
        if (platform::characterStarts(step.buffer).size() > settings.bound + 1)
            std::abort();
        if (step.echo != step.buffer + Text(settings.trailingSpaces))
            std::abort();
        if (step.accepted && (typed != kEnter || !settings.acceptsName || before <= 2))
            std::abort();
        if (typed != kBackspace && typed != kEnter) {
            const bool capital = typed.size() == 1 && typed[0] >= 'a' && typed[0] <= 'z'
                                 && step.character == Text(1, static_cast<char>(typed[0] - 'a' + 'A'));
            if (step.character != typed && !capital)
                std::abort();
            // A Korean vowel or final consonant typed letter by letter merges into the
            // syllable before it; anything else ends the buffer as typed.
            const std::u32string code = codePointsOf(step.character);
            const bool mayMerge = code.size() == 1 && code[0] >= 0x1161 && code[0] <= 0x11C2;
            if (!mayMerge && (step.buffer.size() < step.character.size()
                || step.buffer.compare(step.buffer.size() - step.character.size(), Text::npos, step.character) != 0))
                std::abort();
        }
        buffer = step.buffer;
    }
    return 0;
}
