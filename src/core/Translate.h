// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Text.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The translation seam of the layers that cannot see Qt. A text built from pieces (a grade
// message around the player's name, a line of the report) is translated as a whole format,
// "%1" to "%9" marking the pieces, before the pieces go in, so that a language can put them
// in its own order. The window hands in a function that asks Qt's translations; without one
// the game speaks English.
using TTranslate = std::function<Text(std::string_view english)>;

// Marks an English text of the game for the translators: lupdate reads it as Qt's
// QT_TRANSLATE_NOOP, and in the program it stays the English text.
#define TRANSLATABLE(context, english) english

// The English text itself.
Text keepEnglish(std::string_view english);

// The format with "%1" to "%9" replaced by the pieces, in one pass: a piece that holds a
// marker itself is not filled in again. A marker without a piece, and any other "%", stay.
Text fillIn(std::string_view format, std::initializer_list<std::string_view> pieces);
Text fillIn(std::string_view format, const std::vector<std::string>& pieces);
