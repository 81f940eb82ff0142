#include "StartUp.h"

#include "platform/FileSystem.h"
#include "results/ResultsFileName.h"

#include <QFont>
#include <QStringList>

Text ProgramDirFromPath(std::string_view programPath, char separator)
{
    const std::size_t last = programPath.rfind(separator);
    if (last == std::string_view::npos)
        return {};
    return Text(programPath.substr(0, last + 1));
}

void RemoveStaleResultsFile(platform::FileSystem& files, const Text& programDir)
{
    const Text path = programDir + Text(kResultsFileName);
    if (files.FileExists(path))
        files.RemoveFile(path);
}

void InstallFontSubstitutes()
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
