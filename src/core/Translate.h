// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Text.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// An English text of the game, marked for the translators: the context the translators
// find it under, the English, and its role where the same English serves more than one
// ("Exit" is the caption of three buttons). The lookup uses the context the mark gives, so
// a text is always found where lupdate put it.
struct Translatable {
    const char* context = "";
    const char* english = "";
    const char* role = nullptr;
};

// Marks a text for the translators; in the program it is the context, the English text and
// its role. lupdate reads it as Qt's QT_TRANSLATE_NOOP3(context, english, role), the role
// being optional. A comment for the translators ("//: ...") goes on the line before: where the
// text shows and how much room it has.
#define TRANSLATABLE(context, english, ...) (Translatable{context, english __VA_OPT__(, ) __VA_ARGS__})

// The translation seam of the layers that cannot see Qt. A text built from pieces (a grade
// message around the player's name, a line of the report) is translated as a whole format,
// "%1" to "%9" marking the pieces, before the pieces go in, so that a language can put them
// in its own order. The window hands in a function that asks Qt's translations; without one
// the game speaks English.
using Translator = std::function<Text(const Translatable& text)>;

// The English text itself.
Text keepEnglish(const Translatable& text);

// The format with "%1" to "%9" replaced by the pieces, in one pass: a piece that holds a
// marker itself is not filled in again. A marker without a piece, and any other "%", stay.
Text fillIn(std::string_view format, std::initializer_list<std::string_view> pieces);
Text fillIn(std::string_view format, const std::vector<std::string>& pieces);
