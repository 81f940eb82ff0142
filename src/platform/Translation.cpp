// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

Text translateText(const Translatable& text)
{
    return QCoreApplication::translate(text.context, text.english, text.role).toStdString();
}

} // namespace platform
