// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helper: the status line's clock as the desktop shows it in the locale and language of
// the environment (LANG, LANGUAGE), in the digits of the game's language, at each time of day
// given, one text a line, so that another clock laid out by the same rules can be compared
// with it.
// Usage: clock_texts HH:MM:SS...
#include "app/QuorvelApplication.h"
#include "components/Nstatln.h"
#include "core/Writing.h"
#include "platform/Translation.h"
#include "support/Fakes.h"
#include "support/SteppedClock.h"

#include <QLabel>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QuorvelApplication application(argc, argv);
    platform::installTranslations(application);
    SteppedClock clock;
    ManualTickers tickers;
    TNStatusLine line(nullptr, clock, tickers.maker());
    line.setDigits(writingOf(platform::translateText));
    for (int i = 1; i < argc; ++i) {
        int hour = 0;
        int minute = 0;
        int second = 0;
        if (std::sscanf(argv[i], "%d:%d:%d", &hour, &minute, &second) != 3)
            return 2;
        clock.set(hour, minute, second);
        line.setShowDate(false); // reads the clock again
        std::printf("%s\n", line.ClockPanel->text().toStdString().c_str());
    }
    return 0;
}
