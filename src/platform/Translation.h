// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Translate.h"

#include <QStringList>

#include <string>

class QCoreApplication;
class QLocale;
class QTranslator;

// The game in the player's language, through Qt's translations: the game's own (built into
// the program) and Qt's (the texts of Qt's own dialogs), chosen by the system's locale
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Where there is no translation the English text
// stays as it is.
namespace platform {

// Loads the translations for the system's locale. Call once, after the application object
// exists; without it every text is English.
void installTranslations(QCoreApplication& application);

// Qt's own texts that the window shows (the number field's menu) in the locale's language:
// Qt's translation (qtbase) where Qt has one, else the game's own of those few texts, which
// it carries for the languages Qt does not translate. False where neither has the language.
bool loadQtTexts(QTranslator& translator, const QLocale& locale);

// The language of the game's translation in use ("de", "pt_BR"), or "" for English.
// installTranslations sets it; so does anything that installs a translation of its own.
const std::string& currentLanguage();
void setCurrentLanguage(std::string language);

// The face families a text of the game is drawn in: the faces made for the current
// language's script, then the game's face (with its substitutes).
QStringList faceFamilies(const char* face);

// The text in the player's language, as UTF-8.
Text translateText(const Translatable& text);

} // namespace platform
