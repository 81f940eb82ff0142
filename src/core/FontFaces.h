// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LanguageFaceTable.h"

#include <string>
#include <string_view>
#include <vector>

// The font faces the game's look was made with, by their names. Start-up maps each one to
// free faces where the machine lacks it; a character a face has no glyph for is drawn from
// another face that has one.
inline constexpr const char* kSansSerifFace = "MS Sans Serif"; // the window, the status line, the report
inline constexpr const char* kQuestionFace = "Arial";
inline constexpr const char* kTitleFace = "CaflischScript Regular";
inline constexpr const char* kVersionFace = "Comic Sans MS";
inline constexpr const char* kGameFaces[] = {kSansSerifFace, kQuestionFace, kTitleFace, kVersionFace};

// Faces made for a language's own script, where the game's faces draw it poorly: GNU
// FreeSans has Devanagari and Bengali but joins no conjunct in bold, none of them has Arabic,
// and the Chinese face gives Japanese kanji their Chinese shapes. Faces without Latin letters
// come first in that language (the game's faces still draw the letters they lack); a face
// with Latin letters comes only after the game's own face, for the characters it lacks.
// The table (LanguageFaces.json) is the page's too.
struct LanguageFaces {
    std::vector<std::string> first;
    std::vector<std::string> fallback;
};
inline LanguageFaces languageFaces(std::string_view language)
{
    for (const LanguageFaceRow& row : languageFaceRows()) {
        if (language == row.language)
            return {row.first, row.fallback};
    }
    return {};
}
