// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Text.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 as the game holds its texts, and Windows-1252 where the results file needs it.

// The text with every ill-formed sequence (a stray continuation byte, a cut-off sequence,
// an overlong form, a surrogate, a value past U+10FFFF) replaced by U+FFFD, one replacement
// per maximal ill-formed part, as the Unicode standard recommends. Well-formed text comes
// back unchanged.
Text validUtf8(std::string_view bytes);

// The code points of well-formed UTF-8 text.
std::u32string codePointsOf(std::string_view utf8);
Text utf8Of(char32_t codePoint);

// Where each character a reader sees begins in a UTF-8 text, as byte offsets in ascending
// order (empty for an empty text). A base letter with its combining marks, or an emoji with
// its modifiers, is one character. The window hands in the platform's rules; without them
// every code point counts as one character.
using CharacterStarts = std::function<std::vector<std::size_t>(std::string_view utf8)>;
std::vector<std::size_t> codePointStarts(std::string_view utf8);

// The text with Korean letters typed as conjoining jamo (a leading consonant, a vowel and
// perhaps a final consonant) composed into the syllables the faces draw, as Unicode's
// canonical composition does; everything else stays as it is.
Text composedHangul(std::string_view utf8);

// Windows-1252 bytes of a UTF-8 text; a character the code page lacks becomes "?".
std::string toWindows1252(std::string_view utf8);
// The UTF-8 text of Windows-1252 bytes. The five bytes the code page leaves undefined map
// to the C1 control of the same number, as Windows itself does.
Text fromWindows1252(std::string_view bytes);
