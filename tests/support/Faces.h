// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/FontFaces.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <string>

// The free faces the window's texts were fitted in: the first stand-in of each of the game's
// faces (start-up sets them). Where one is not installed, texts are drawn in another face,
// and a test that measures whether they fit cannot tell; it skips, naming the face missing
// and the Debian package that brings it.
inline std::string missingFacesTheWindowIsFittedIn()
{
    struct Face {
        const char* name;
        const char* package;
    };
    static constexpr Face known[] = {{"FreeSans", "fonts-freefont-ttf"},
                                     {"Liberation Sans", "fonts-liberation2"},
                                     {"Comic Neue", "fonts-comic-neue"},
                                     {"Z003", "fonts-urw-base35"}};
    std::string missing;
    for (const char* face : kGameFaces) {
        // Qt keeps the stand-ins' names in lower case; a face of two foundries is listed
        // twice, each with its foundry, and hasFamily finds it by its name alone. The game's
        // face answers hasFamily once start-up has named its stand-in by it; only a face
        // that is installed has styles of its own.
        const QStringList standIns = QFont::substitutes(QString::fromLatin1(face));
        if (!QFontDatabase::styles(QString::fromLatin1(face)).isEmpty() || standIns.isEmpty()
            || QFontDatabase::hasFamily(standIns.first()))
            continue;
        std::string named = standIns.first().toStdString();
        for (const Face& each : known)
            if (standIns.first().compare(QLatin1String(each.name), Qt::CaseInsensitive) == 0)
                named = std::string(each.name) + " (" + each.package + ")";
        missing += (missing.empty() ? "not installed: " : ", ") + named;
    }
    return missing;
}

// Skips the test where a face its texts were fitted in is missing.
#define SKIP_WITHOUT_THE_WINDOWS_FACES()                                                   \
    if (const std::string missingFaces = missingFacesTheWindowIsFittedIn(); !missingFaces.empty()) \
    GTEST_SKIP() << missingFaces << "; texts are measured in the faces the window is fitted in"
