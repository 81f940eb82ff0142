// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComposeTable.h"
#include "QuorvelApplication.h"
#include "StartUp.h"

#include "platform/Beeper.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Printer.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramExit.h"
#include "platform/Translation.h"
#include "ui/TForm1.h"

#include <QScreen>
#include <QTimer>

namespace {

// Settles the folders, builds the application and its services, then shows the game window and
// runs the event loop. The results folder depends on the program folder, so that one comes first.
// centreOnScreen places the window by its outer frame and leaves it where it is without a screen.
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
    // The one session record, zeroed before the window exists.
    TSessionState session{};
    platform::NativeFileSystem files;
    session.ProgramDir = programDirFromPath(files.programFilePath());
    session.ResultsDir = chooseResultsDir(files, session.ProgramDir, playersDataFolder(),
                                          QUORVEL_INSTALLED_PROGRAM_DIR + Text(1, kDirectorySeparator));
    removeStaleResultsFile(files, session.ResultsDir);

#if !defined(_WIN32) && !defined(__APPLE__)
    useStandInComposeTableWhereNeeded();
#endif
    QuorvelApplication application(argc, argv);
    installFontSubstitutes();
    platform::installTranslations(application);

    platform::SystemClock clock;
    platform::SystemBeeper beeper;
    platform::EventLoopExit exit;
    platform::DefaultPrinter printer;
    platform::DialogMessageBoxes& boxes = application.messageBoxes();
    TForm1 Form1(session, {clock, boxes, beeper, exit, printer,
                           resultsFileWriter(files, session.ResultsDir, &platform::WritePrivateProfileString)});
    boxes.setParent(&Form1);

    centreOnScreen(Form1);
    Form1.show();
    // Once the window is up: asking the font database costs nothing then.
    QTimer::singleShot(0, &Form1, [] { sayWhereNoFaceDrawsText(); });
    QuorvelApplication::exec();
    // Every road out of the game ends with exit code 0.
    return 0;
}
