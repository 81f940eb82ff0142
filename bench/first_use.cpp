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
#include <initializer_list>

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
    const FormControls& controls = game.controls;
    TForm1& form = game.form;
    QApplication::processEvents();

    QTest::mouseClick(controls.Start, Qt::LeftButton);
    QTest::keyClicks(&form, QStringLiteral("ann lee\r"));
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             controls.CheckBox1, controls.SubBtn, controls.RadioButton4, controls.NumBtn, controls.CheckBox5})
        QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(controls.TimeBtn, Qt::LeftButton);
    QApplication::processEvents(); // the question screen painted
    const double toQuestion = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    QTest::keyClicks(&form, QStringLiteral("1\r"));
    QTest::keyClick(&form, Qt::Key_Escape);
    QApplication::processEvents();
    timer.restart();
    QTest::mouseClick(controls.PrtBtn, Qt::LeftButton);
    const double toPrint = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    std::printf("%.2f %.2f\n", toQuestion, toPrint);
    return 0;
}
