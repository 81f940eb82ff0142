// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry algorithm fed character by character: the buffer never grows past Bound + 1,
// the echo is always the buffer and its trailing blanks, and a name is accepted only by
// Enter with more than 2 characters.
#include "game/TextEntry.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const TEntrySettings& settings = (data[0] & 1) ? kNameEntry : kAnswerEntry;
    Text buffer;
    for (std::size_t i = 1; i < size; ++i) {
        const char key = static_cast<char>(data[i]);
        const std::size_t before = buffer.size();
        TEntryStep step = enterCharacter(buffer, key, settings);
        if (step.Buffer.size() > settings.Bound + 1)
            std::abort();
        if (step.Echo != step.Buffer + Text(settings.TrailingSpaces))
            std::abort();
        if (step.Accepted && (key != kEnter || !settings.AcceptsName || before <= 2))
            std::abort();
        if (key != kBackspace && key != kEnter && step.Buffer.back() != step.Character)
            std::abort();
        buffer = std::move(step.Buffer);
    }
    return 0;
}
