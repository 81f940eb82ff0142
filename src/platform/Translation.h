// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Text.h"

#include <optional>
#include <string_view>

class QCoreApplication;

// The game in the player's language, through Qt's translations: the game's own (built into
// the program) and Qt's (the buttons of message boxes), chosen by the system's locale
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Where there is no translation the English text
// stays, byte for byte.
namespace platform {

// Loads the translations for the system's locale. Call once, after the application object
// exists; without it every text is English.
void installTranslations(QCoreApplication& application);

// The text in the player's language, as Windows-1252. The English text is UTF-8 (the
// division sign is "\xC3\xB7"), as the translation files hold it; it is marked where it is
// written with QT_TRANSLATE_NOOP("Quorvel", ...) so that lupdate finds it.
Text translateText(std::string_view english);

// The translation of a text, or nothing where the player's language has none: then the
// caller keeps its own bytes (a message that holds what the player typed, for instance).
std::optional<Text> translationOf(std::string_view english);

} // namespace platform
