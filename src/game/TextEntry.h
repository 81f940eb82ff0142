// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SessionState.h"

#include <cstddef>
#include <string_view>

// Typed-text entry: the name and the answers are built one character at a time in a
// buffer and echoed in a label. The two kinds of entry differ only in these settings.
struct TEntrySettings {
    std::size_t Bound;               // the buffer grows to Bound + 1 characters at most
    std::string_view TrailingSpaces; // added after the buffer in the echo
    bool AcceptsName;                // Enter accepts a name of more than 2 characters
};

inline constexpr TEntrySettings kNameEntry{15, "     ", true};
inline constexpr TEntrySettings kAnswerEntry{5, "   ", false};

inline constexpr char kBackspace = 8;
inline constexpr char kEnter = 13;

struct TEntryStep {
    Text Buffer;
    Text Echo;
    char Character;        // the character as appended (upper-cased at the start of a word)
    bool Accepted = false; // the name was accepted by this Enter
};

// Applies one typed character to the buffer.
TEntryStep enterCharacter(Text buffer, char character, const TEntrySettings& settings);
