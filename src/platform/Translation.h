// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Translate.h"

class QCoreApplication;

// The game in the player's language, through Qt's translations: the game's own (built into
// the program) and Qt's (the buttons of message boxes), chosen by the system's locale
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Where there is no translation the English text
// stays as it is.
namespace platform {

// Loads the translations for the system's locale. Call once, after the application object
// exists; without it every text is English.
void installTranslations(QCoreApplication& application);

// The text in the player's language, as UTF-8.
Text translateText(const Translatable& text);

} // namespace platform
