// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helper: plays a game of five questions (additions and divisions, the fifth timed out)
// with a clock it sets itself, presses Print on the results screen with the real default
// printer, and reports what it played and what the window shows afterwards.
// Usage: print_probe PROGRAM_DIR
// Prints one "logged=<question> = <answer>" per question, "screen=..." and one "box=..."
// per message.
#include "app/QuorvelApplication.h"
#include "app/StartUp.h"
#include "game/Question.h"
#include "game/Scoring.h"
#include "support/PrintingGame.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// A time of day at which the game draws a question with this operation (the clock standing
// still: both readings of a question are the same).
ClockReading readingFor(Subject operation, int from)
{
    for (int ms = from;; ms += 7) {
        const TimeOfDay at{10 + ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
        RandomGenerator random;
        if (drawQuestion(random, 9, 20, [&] { return at; }).Operation == operation)
            return {2026, 12, 15, at};
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QuorvelApplication application(argc, argv);
    installFontSubstitutes();

    PrintingGame game(application, argv[1]);
    TForm1& form = game.form;
    TSessionState& session = game.session;
    SteppedClock& clock = game.clock;

    game.click("Start");
    QTest::keyClicks(&form, QStringLiteral("ann lee\r"));
    for (const char* button : {"CheckBox1", "CheckBox4", "SubBtn", "RadioButton4", "NumBtn", "CheckBox5"})
        game.click(button);

    // Right, wrong, right, right, and the fifth left to time out: 3 of 5, "D-".
    const Subject operators[] = {Subject::Division, Subject::Addition, Subject::Division, Subject::Addition,
                                 Subject::Addition};
    clock.now = readingFor(operators[0], 0);
    game.click("TimeBtn");
    for (int n = 1; n <= 4; ++n) {
        const int right = expectedResult(questionIn(session));
        clock.now = readingFor(operators[n], 1000 * n);
        QTest::keyClicks(&form, QString::number(n == 2 ? right + 1 : right) + QLatin1Char('\r'));
    }
    for (int second = 0; second < 5; ++second) {
        clock.advance(1);
        game.tickers.of(game.control<TAlarm>("Alarm1")).tick();
    }
    QTest::keyClick(&form, Qt::Key_Escape);
    for (int n = 1; n < session.QuestionNo; ++n)
        std::printf("logged=%s = %s\n", session.QuestionLog[n].c_str(), session.AnswerLog[n].c_str());
    game.boxes.shown.clear();

    // A real click, so that an error reaches the application's default error box.
    game.click("PrtBtn");

    std::printf("screen=%s\n", form.currentScreen() == Screen::Closing ? "closing"
                               : form.currentScreen() == Screen::Results ? "results" : "other");
    for (const ShownBox& box : game.boxes.shown)
        std::printf("box=%s\n", box.text.c_str());
    return 0;
}
