// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartUp.h"

#include "core/FontFaces.h"
#include "core/ResultsFileName.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <cstdio>

#if !defined(_WIN32)
#include <pwd.h>
#include <unistd.h>
#endif

#ifdef QUORVEL_NAME_MISSING_FACES
#include <qpa/qplatformfontdatabase.h>
#endif

Text programDirFromPath(std::string_view programPath, char separator)
{
    const std::size_t last = programPath.rfind(separator);
    if (last == std::string_view::npos)
        return {};
    return Text(programPath.substr(0, last + 1));
}

namespace {

// The player's home folder: $HOME, or where it is not set (a service, a stripped environment)
// the one the password database gives; Qt would take the root of the file system. Empty
// where neither gives one.
QString homeFolder()
{
    if (const QString home = qEnvironmentVariable("HOME"); QDir::isAbsolutePath(home))
        return home;
#if !defined(_WIN32)
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return QFile::decodeName(entry->pw_dir);
    return {};
#else
    return QDir::homePath();
#endif
}

} // namespace

Text playersDataFolder()
{
    // An XDG variable that holds a relative path is to be ignored.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(dataHome)) {
        const QString home = homeFolder();
        if (home.isEmpty())
            return {};
        dataHome = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(dataHome).toStdString() + "/quorvel/";
}

Text chooseResultsDir(const platform::FileSystem& files, const Text& programDir, const Text& playersDataFolder,
                      const Text& installedProgramDir)
{
    const bool installed = !installedProgramDir.empty() && programDir.ends_with(installedProgramDir);
    if (playersDataFolder.empty() || (!installed && files.canWriteFolder(programDir)))
        return programDir;
    return playersDataFolder;
}

void removeStaleResultsFile(platform::FileSystem& files, const Text& resultsDir)
{
    const Text path = resultsDir + Text(kResultsFileName);
    if (files.fileExists(path))
        files.removeFile(path);
}

ProfileWrite resultsFileWriter(platform::FileSystem& files, Text resultsDir, ProfileWrite write)
{
    return [&files, folder = std::move(resultsDir), write = std::move(write)](
               std::string_view section, std::string_view key, std::string_view value, const Text& path) {
        // A folder that cannot be made shows as the file that cannot be written.
        files.makeFolders(folder);
        write(section, key, value, path);
    };
}

namespace {

// Each game face the machine lacks becomes another name of its first installed substitute.
// Qt then finds it at once, where for a face it cannot find it first has fontconfig rank
// every installed face, before it tries the substitutes.
void answerForMissingFaces()
{
#ifdef QUORVEL_NAME_MISSING_FACES
    for (const char* face : kGameFaces) {
        const QString name = QString::fromLatin1(face);
        if (!QFontDatabase::styles(name).isEmpty())
            continue;
        for (const QString& substitute : QFont::substitutes(name)) {
            if (!QFontDatabase::styles(substitute).isEmpty()) {
                QPlatformFontDatabase::registerAliasToFontFamily(substitute, name);
                break;
            }
        }
    }
#endif
}

} // namespace

void installFontSubstitutes()
{
    // Qt turns to a substitute only when the face itself is not installed.
    // GNU FreeSans comes closest to the widths of the bitmap face at 11 pixels: the help
    // lines, wrapped by hand for it, fit the memo's width as they were written. The CJK face
    // comes last, for the characters none of the others has.
    const QString cjk = QString::fromLatin1(kEveryLanguageFace);
    QFont::insertSubstitutions(QString::fromLatin1(kSansSerifFace),
                               {QStringLiteral("FreeSans"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), cjk});
    QFont::insertSubstitutions(QString::fromLatin1(kVersionFace),
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans"), cjk});
    QFont::insertSubstitutions(QString::fromLatin1(kTitleFace),
                               {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"), QStringLiteral("DejaVu Serif"), cjk});
    QFont::insertSubstitutions(QString::fromLatin1(kQuestionFace),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), cjk});

    answerForMissingFaces();
}

bool sayWhereNoFaceDrawsText()
{
    const QFont window(QString::fromLatin1(kSansSerifFace));
    if (!QFontDatabase::families().isEmpty() && QFontMetrics(window).inFont(QLatin1Char('A')))
        return false;
    std::fputs("quorvel: no installed font face draws the game's texts, so every text shows as boxes; "
               "install the faces, for example the Debian packages fonts-freefont-ttf and fonts-dejavu-core\n",
               stderr);
    return true;
}
