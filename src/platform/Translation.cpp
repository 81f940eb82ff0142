// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translation.h"

#include "core/FontFaces.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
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
    QStringList families;
    for (const std::string& preferred : languageFaces(currentLanguage()))
        families.append(QString::fromStdString(preferred));
    // The game's face with its substitutes named too: Qt substitutes only the first family of
    // a list.
    families.append(QString::fromLatin1(face));
    families.append(QFont::substitutes(QString::fromLatin1(face)));
    return families;
}

Text translateText(const Translatable& text)
{
    return QCoreApplication::translate(text.context, text.english, text.role).toStdString();
}

} // namespace platform
