// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translation.h"

#include "core/FontFaces.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string_view>
#include <vector>

namespace platform {

void installTranslations(QCoreApplication& application)
{
    const QLocale locale = QLocale::system();
    auto* game = new QTranslator(&application);
    if (game->load(locale, QStringLiteral("quorvel"), QStringLiteral("_"), QStringLiteral(":/quorvel/translations"))) {
        QCoreApplication::installTranslator(game);
        setCurrentLanguage(game->language().toStdString());
    }
    auto* qt = new QTranslator(&application);
    if (loadQtTexts(*qt, locale))
        QCoreApplication::installTranslator(qt);
}

bool loadQtTexts(QTranslator& translator, const QLocale& locale)
{
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        translator.load(locale, QStringLiteral("qt"), QStringLiteral("_"), QStringLiteral(":/quorvel/qt"));
}

namespace {

std::string& languageInUse()
{
    static std::string language;
    return language;
}

} // namespace

const std::string& currentLanguage()
{
    return languageInUse();
}

void setCurrentLanguage(std::string language)
{
    languageInUse() = std::move(language);
}

QStringList faceFamilies(const char* face)
{
    const LanguageFaces faces = languageFaces(currentLanguage());
    // Only the window's own face (GNU FreeSans) draws the script itself, and poorly: the
    // other faces lack it and take the language's faces where they lack a character, so
    // that their Latin letters keep their look.
    const bool drawsTheScript = std::string_view(face) == kSansSerifFace;
    QStringList families;
    std::vector<std::string> fallbacks;
    for (const std::string& preferred : faces.first) {
        if (drawsTheScript)
            families.append(QString::fromStdString(preferred));
        else
            fallbacks.push_back(preferred);
    }
    fallbacks.insert(fallbacks.end(), faces.fallback.begin(), faces.fallback.end());
    // The game's face with its substitutes named too: Qt turns to a face's substitutes only
    // when no family of the list is installed. The language's fallbacks go before the last
    // substitute, the face for any Chinese character.
    families.append(QString::fromLatin1(face));
    QStringList substitutes = QFont::substitutes(QString::fromLatin1(face));
    qsizetype at = substitutes.isEmpty() ? 0 : substitutes.size() - 1;
    for (const std::string& fallback : fallbacks)
        substitutes.insert(at++, QString::fromStdString(fallback));
    families.append(substitutes);
    return families;
}

Text translateText(const Translatable& text)
{
    return QCoreApplication::translate(text.context, text.english, text.role).toStdString();
}

} // namespace platform
