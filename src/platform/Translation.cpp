// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translation.h"

#include "Cp1252.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string>

namespace platform {

void installTranslations(QCoreApplication& application)
{
    const QLocale locale = QLocale::system();
    auto* game = new QTranslator(&application);
    if (game->load(locale, QStringLiteral("quorvel"), QStringLiteral("_"), QStringLiteral(":/quorvel/translations")))
        QCoreApplication::installTranslator(game);
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

Text translateText(std::string_view english)
{
    const std::string source(english);
    return toCp1252(QCoreApplication::translate("Quorvel", source.c_str()));
}

std::optional<Text> translationOf(std::string_view english)
{
    const std::string source(english);
    const QString translated = QCoreApplication::translate("Quorvel", source.c_str());
    if (translated == QString::fromUtf8(source.c_str()))
        return std::nullopt;
    return toCp1252(translated);
}

} // namespace platform
