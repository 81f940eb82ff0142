// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartUp.h"

#include "platform/FileSystem.h"
#include "core/ResultsFileName.h"

#include <QFont>
#include <QStringList>

Text programDirFromPath(std::string_view programPath, char separator)
{
    const std::size_t last = programPath.rfind(separator);
    if (last == std::string_view::npos)
        return {};
    return Text(programPath.substr(0, last + 1));
}

Text chooseResultsDir(const platform::FileSystem& files, const Text& programDir, const char* xdgDataHome,
                      const char* home)
{
    if (files.canWriteFolder(programDir))
        return programDir;
    // An XDG variable that holds a relative path is to be ignored.
    if (xdgDataHome && xdgDataHome[0] == '/')
        return Text(xdgDataHome) + "/quorvel/";
    if (home && home[0] == '/')
        return Text(home) + "/.local/share/quorvel/";
    return programDir;
}

void removeStaleResultsFile(platform::FileSystem& files, const Text& resultsDir)
{
    const Text path = resultsDir + Text(kResultsFileName);
    if (files.FileExists(path))
        files.RemoveFile(path);
}

TProfileWrite resultsFileWriter(platform::FileSystem& files, Text resultsDir, TProfileWrite write)
{
    return [&files, folder = std::move(resultsDir), write = std::move(write)](
               std::string_view section, std::string_view key, std::string_view value, const Text& path) {
        // A folder that cannot be made shows as the file that cannot be written.
        files.makeFolders(folder);
        write(section, key, value, path);
    };
}

void installFontSubstitutes()
{
    // Qt turns to a substitute only when the face itself is not installed.
    // GNU FreeSans comes closest to the widths of the bitmap face at 11 pixels: the help
    // lines, wrapped by hand for it, fit the memo's width as they were written.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("FreeSans"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("CaflischScript Regular"),
                               {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}
