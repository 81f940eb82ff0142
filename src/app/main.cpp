// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuorvelApplication.h"
#include "StartUp.h"

#include "platform/Beeper.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/Printer.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramExit.h"
#include "platform/Translation.h"
#include "ui/TForm1.h"

#include <QScreen>

#include <cstdlib>

namespace {

// The one session record, zeroed before the window exists.
TSessionState Session{};

void centreOnScreen(QWidget& window)
{
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

} // namespace

int main(int argc, char** argv)
{
    platform::NativeFileSystem files;
    Session.ProgramDir = programDirFromPath(files.ProgramFilePath());
    Session.ResultsDir = chooseResultsDir(files, Session.ProgramDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    removeStaleResultsFile(files, Session.ResultsDir);

    QuorvelApplication application(argc, argv);
    installFontSubstitutes();
    platform::installTranslations(application);

    platform::SystemClock clock;
    platform::DialogMessageBoxes boxes;
    platform::SystemBeeper beeper;
    platform::EventLoopExit exit;
    platform::DefaultPrinter printer;
    TForm1 Form1(Session, {clock, boxes, beeper, exit, printer,
                           resultsFileWriter(files, Session.ResultsDir, &platform::WritePrivateProfileString)});
    boxes.setParent(&Form1);
    application.setErrorBoxes(&boxes);

    centreOnScreen(Form1);
    Form1.show();
    QuorvelApplication::exec();
    // Every road out of the game ends with exit code 0.
    return 0;
}
