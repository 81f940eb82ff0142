// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help screen's two handlers.

#include "TForm1.h"

void TForm1::HlpBtnClick(QObject*)
{
    leave(Screen::Title);
    enter(Screen::Help);
}

void TForm1::ClsHlpClick(QObject*)
{
    // The title screen comes back as at start, except that the window, not Start,
    // holds the focus; Enter still presses Start as the default button.
    leave(Screen::Help);
    enter(Screen::Title);
}
