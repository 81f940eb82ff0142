// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the first use of a screen costs in a fresh process, now that the window makes ready
// only what the title screen shows: the time from the time screen's OK to the first question
// painted, and from Print to the report handed to the default printer (or to the printer's
// error where there is none). One run prints "<ms to question> <ms to print>";
// first_use.sh runs it many times.
// Usage: first_use FOLDER   (the folder takes the results file)
#include "app/QuorvelApplication.h"
#include "app/StartUp.h"
#include "platform/Translation.h"
#include "support/PrintingGame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QuorvelApplication application(argc, argv);
    installFontSubstitutes();
    platform::installTranslations(application);

    PrintingGame game(application, argv[1]);
    TForm1& form = game.form;
    QApplication::processEvents();

    game.click("Start");
    QTest::keyClicks(&form, QStringLiteral("ann lee\r"));
    for (const char* button : {"CheckBox1", "SubBtn", "RadioButton4", "NumBtn", "CheckBox5"})
        game.click(button);
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    game.click("TimeBtn");
    QApplication::processEvents(); // the question screen made and painted
    const double toQuestion = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    QTest::keyClicks(&form, QStringLiteral("1\r"));
    QTest::keyClick(&form, Qt::Key_Escape);
    QApplication::processEvents();
    timer.restart();
    game.click("PrtBtn");
    const double toPrint = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    std::printf("%.2f %.2f\n", toQuestion, toPrint);
    return 0;
}
