// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Totals.h"

#include "core/Writing.h"

#include <array>
#include <string>

TotalsCaptions totalsCaptions(const TSessionState& session, const TotalsFormats& formats, const Translator& translate)
{
    const Writing writing = writingOf(translate);
    const auto number = [&](std::int32_t value) { return withDigits(std::to_string(value), writing); };
    return {fillIn(translate(formats.score), {number(session.Score)}),
            fillIn(translate(formats.correct), {number(session.CorrectCount)}),
            fillIn(translate(formats.wrong), {number(session.WrongCount)}),
            fillIn(translate(formats.grade), {isolatedIn(session.Grade, writing)})};
}

const TotalsFormats& totalsFormats(TotalsWording wording)
{
    static const std::array<TotalsFormats, 2> formats = {{
        {
            //: Quiz screen, the score under the question; %1 is 0 to 100. Room: 100 px at 13 px bold,
            //: up to the grade.
            TRANSLATABLE("Quorvel", "Score: %1%", "quiz screen"),
            //: Quiz screen, the number of right answers (0 to 100) at the bottom left. Room: 98 px at
            //: 13 px bold, up to the number of wrong answers.
            TRANSLATABLE("Quorvel", "Correct: %1", "quiz screen"),
            //: Quiz screen, the number of wrong answers (0 to 100). Room: 86 px at 13 px bold, up to
            //: the Exit button.
            TRANSLATABLE("Quorvel", "Wrong: %1", "quiz screen"),
            //: Quiz screen, the letter grade ("A+" to "F ", or "N" before the first answer) at the
            //: bottom right. Room: 84 px at 13 px bold, up to the window's edge.
            TRANSLATABLE("Quorvel", "Grade: %1", "quiz screen"),
        },
        {
            //: Results screen, the final score; %1 is 0 to 100. Room: 138 px at 16 px bold, up to the grade.
            TRANSLATABLE("Quorvel", "Score  : %1%", "results screen"),
            //: Results screen, the number of right answers (0 to 100). Room: 138 px at 16 px bold, up to
            //: the number of wrong answers.
            TRANSLATABLE("Quorvel", "Correct: %1", "results screen"),
            //: Results screen, the number of wrong answers (0 to 100). Room: 212 px at 16 px bold, up to
            //: the window's edge.
            TRANSLATABLE("Quorvel", "Wrong : %1", "results screen"),
            //: Results screen, the final grade ("A+" to "F ", or "N" when nothing was answered). Room:
            //: 212 px at 16 px bold, up to the window's edge.
            TRANSLATABLE("Quorvel", "Grade : %1", "results screen"),
        },
    }};
    return formats[wording == TotalsWording::Running ? 0 : 1];
}
