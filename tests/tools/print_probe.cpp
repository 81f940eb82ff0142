// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helper: puts a finished game of five answers on the results screen, presses Print
// with the real default printer, and reports what the window shows afterwards.
// Usage: print_probe PROGRAM_DIR     (prints "screen=..." and one "box=..." per message)
#include "app/QuorvelApplication.h"
#include "app/StartUp.h"
#include "platform/Printer.h"
#include "platform/ProfileFile.h"
#include "support/Fakes.h"
#include "ui/TForm1.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QuorvelApplication application(argc, argv);
    installFontSubstitutes();

    TSessionState session{};
    SteppedClock clock;
    RecordingMessageBoxes boxes;
    RecordingBeeper beeper;
    RecordingExit exit;
    platform::DefaultPrinter printer;
    TForm1 form(session, {clock, boxes, beeper, exit, printer, &platform::WritePrivateProfileString});
    application.setErrorBoxes(&boxes);

    session.ProgramDir = std::string(argv[1]) + "/";
    session.ResultsDir = session.ProgramDir;
    session.PlayerName = "Ann Lee";
    const char* questions[] = {"7 + 5", "9 x 3", "12 - 5", "12 \xF7 3", "4 + 4"};
    const char* answers[] = {"12", "28", "7", "4", "-1"};
    for (int n = 1; n <= 5; ++n) {
        session.QuestionLog[n] = questions[n - 1];
        session.AnswerLog[n] = answers[n - 1];
        session.CheckLog[n] = (n == 2 || n == 5) ? "x" : "";
    }
    session.QuestionNo = 6;
    session.CorrectCount = 3;
    session.WrongCount = 2;
    session.Score = 60;
    session.Grade = "D-";
    form.show();
    for (QWidget* control : form.screenControls(Screen::Title))
        control->hide();
    form.Results();
    // A real click, so that an error reaches the application's default error box.
    QTest::mouseClick(form.PrtBtn, Qt::LeftButton);

    std::printf("screen=%s\n", form.currentScreen() == Screen::Closing ? "closing"
                               : form.currentScreen() == Screen::Results ? "results" : "other");
    for (const ShownBox& box : boxes.shown)
        std::printf("box=%s\n", box.text.c_str());
    application.setErrorBoxes(nullptr);
    return 0;
}
