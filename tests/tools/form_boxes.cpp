// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helper: opens the desktop window (offscreen) and prints the box of each of its
// controls as it stands on the title screen (those of the other screens made too), one
// "NAME X Y WIDTH HEIGHT" a line, so that another window made from the same form can be
// compared with it.
#include "app/QuorvelApplication.h"
#include "app/StartUp.h"
#include "form/Controls.h"
#include "platform/ProfileFile.h"
#include "support/Fakes.h"
#include "ui/TForm1.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QuorvelApplication application(argc, argv);
    installFontSubstitutes();

    TSessionState session{};
    SteppedClock clock;
    RecordingMessageBoxes boxes;
    RecordingBeeper beeper;
    RecordingExit exit;
    ManualTickers tickers;
    RecordingPrinter printer;
    TForm1 form(session, {clock, boxes, beeper, exit, printer, &platform::WritePrivateProfileString, tickers.maker()});
    form.show();
    form.controls(); // every control, those of the screens not yet shown too
    for (const ControlDescription& control : formControls()) {
        const auto* widget = form.findChild<QWidget*>(QString::fromLatin1(control.name));
        if (!widget)
            continue;
        const QRect box = widget->geometry();
        std::printf("%s %d %d %d %d\n", control.name, box.x(), box.y(), box.width(), box.height());
    }
    return 0;
}
