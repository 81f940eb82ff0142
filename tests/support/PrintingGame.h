// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Fakes.h"
#include "app/QuorvelApplication.h"
#include "platform/Printer.h"
#include "platform/ProfileFile.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include <string>

// The game's window as the tools that print drive it: the real default printer and results
// file in a folder of its own, every other seam a fake, the printer's errors reaching the
// application's error box (recorded). Shown and active once made.
struct PrintingGame {
    PrintingGame(QuorvelApplication& application, const std::string& folder)
        : session(sessionIn(folder)),
          form(session, {clock, boxes, beeper, exit, printer, &platform::WritePrivateProfileString, tickers.maker()}),
          application(application)
    {
        application.setErrorBoxes(&boxes);
        form.show();
        QApplication::setActiveWindow(&form);
    }
    ~PrintingGame() { application.setErrorBoxes(nullptr); }
    PrintingGame(const PrintingGame&) = delete;
    PrintingGame& operator=(const PrintingGame&) = delete;

    // A control by its name, found among those the window has made, as a player finds it on
    // the screen: asking for it does not make the screens not yet shown.
    template <class Control = QWidget>
    Control* control(const char* name) const
    {
        auto* found = form.findChild<Control*>(QString::fromLatin1(name));
        if (!found) {
            std::fprintf(stderr, "the window has no %s now\n", name);
            std::exit(3);
        }
        return found;
    }
    void click(const char* name) const { QTest::mouseClick(control(name), Qt::LeftButton); }

    static TSessionState sessionIn(const std::string& folder)
    {
        TSessionState session{};
        session.ProgramDir = folder + "/";
        session.ResultsDir = session.ProgramDir;
        return session;
    }

    TSessionState session;
    SteppedClock clock;
    RecordingMessageBoxes boxes;
    RecordingBeeper beeper;
    RecordingExit exit;
    ManualTickers tickers;
    platform::DefaultPrinter printer;
    TForm1 form;
    QuorvelApplication& application;
};
