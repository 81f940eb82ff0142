// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The nine screens: the caption of each, the buttons that Enter and Escape press there and
// where typed characters go.
// The captions are the window's title, which the desktop shortens where it must: about 300 px.

#include "Screens.h"

#include "Controls.h"

const ScreenDescription& screenDescription(Screen screen)
{
    using enum ControlId;
    //: Window caption of the results screen, kept on the closing screen.
    static constexpr Translatable results = TRANSLATABLE("Quorvel", "Quorvel - Results");
    static const std::array<ScreenDescription, kScreenCount> screens = {{
        //: Window caption of the title screen.
        {TRANSLATABLE("Quorvel", "Velquist Presents:"), Start, Quit},
        //: Window caption of the help screen.
        {TRANSLATABLE("Quorvel", "Quorvel - Help"), std::nullopt, std::nullopt},
        //: Window caption of the name screen.
        {TRANSLATABLE("Quorvel", "Quorvel - Your Name"), std::nullopt, std::nullopt, TypedText::Name},
        //: Window caption of the subjects screen.
        {TRANSLATABLE("Quorvel", "Quorvel - Subjects"), SubBtn, std::nullopt},
        //: Window caption of the range screen.
        {TRANSLATABLE("Quorvel", "Quorvel - Number Range"), NumBtn, std::nullopt},
        //: Window caption of the time screen.
        {TRANSLATABLE("Quorvel", "Quorvel - Time Limit"), TimeBtn, std::nullopt},
        //: Window caption during the quiz; the question's number (1 to 100) follows right after it.
        {TRANSLATABLE("Quorvel", "Quorvel - Question #"), NoBtn, ExtBtn, TypedText::Answer},
        {results, ResBtn, std::nullopt},
        {results, BitBtn3, std::nullopt},
    }};
    return screens.at(static_cast<std::size_t>(screen));
}
