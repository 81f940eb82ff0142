// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Text.h"
#include "core/Utf8.h"

#include <cstddef>
#include <string_view>

// Typed-text entry: the name and the answers are built one character at a time in a
// buffer and echoed in a label. The two kinds of entry differ only in these settings.
// Characters are what a reader sees as one: a letter with its accents, an emoji with its
// modifiers; the buffer holds them as UTF-8.
struct EntrySettings {
    std::size_t bound;               // the buffer grows to bound + 1 characters at most
    std::string_view trailingSpaces; // added after the buffer in the echo
    bool acceptsName;                // Enter accepts a name longer than 2 (see nameLength)
};

inline constexpr EntrySettings kNameEntry{15, "     ", true};
inline constexpr EntrySettings kAnswerEntry{5, "   ", false};

inline constexpr std::string_view kBackspace = "\b";
inline constexpr std::string_view kEnter = "\r";

struct EntryStep {
    Text buffer;
    Text echo;
    Text character;        // as appended: upper-cased at the start of a word, always well-formed
    bool accepted = false; // the name was accepted by this Enter
};

// Applies one typed character to the buffer: "\b" is Backspace, "\r" Enter, anything else
// is appended (ill-formed UTF-8 as U+FFFD; of a text of several characters, the first).
// `characters` tells where each character of a text begins.
EntryStep enterCharacter(Text buffer, std::string_view character, const EntrySettings& settings,
                         const CharacterStarts& characters = codePointStarts);

// Of a long insertion, a character can be left out without changing the entry where the
// buffer is full (bound + 1 characters) and so each of it and the next replaces the
// buffer's last character, and where neither they nor any character of the buffer join or
// compose with what is beside them: letters, digits, signs and spaces, with their accents
// and vowel signs, of scripts that need no look beyond a neighbour. So a long insertion
// skips most of its characters and still ends as if typed one by one.
//   overtypes: `character`, typed straight before `next`, is such a character;
//   overtypableWhenFull: the buffer is full of such characters.
bool overtypes(std::string_view character, std::string_view next);
bool overtypableWhenFull(std::string_view buffer, const EntrySettings& settings,
                         const CharacterStarts& characters = codePointStarts);

// The length of a name as the rule for accepting it counts: a character is one, a wide one
// (Chinese, Japanese, Korean) two, as terminals give it two cells, and a character with
// spacing vowel signs (Devanagari, Bengali) one more for each, as its reader counts letters.
// So "Bo" stays too short while 李明, 민준, ゆき and राम are names.
std::size_t nameLength(std::string_view name, const CharacterStarts& characters = codePointStarts);
