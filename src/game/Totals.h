// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SessionState.h"
#include "core/Translate.h"

// The running totals as the labels show them: score, correct and wrong answers, grade, each
// from a format whose "%1" is the number or the grade. The quiz screen and the results
// screen write them in their own formats through this one formatter.
struct TotalsFormats {
    Translatable score;
    Translatable correct;
    Translatable wrong;
    Translatable grade;
};

struct TotalsCaptions {
    Text score;
    Text correct;
    Text wrong;
    Text grade;
};

TotalsCaptions totalsCaptions(const TSessionState& session, const TotalsFormats& formats,
                              const Translator& translate = keepEnglish);

// The totals while the questions run ("Score: 100%", "Correct: 0", "Wrong: 0", "Grade: N")
// and at the end ("Score  : 50%", "Correct: 3", "Wrong : 3", "Grade : F ").
enum class TotalsWording { Running, Final };
const TotalsFormats& totalsFormats(TotalsWording wording);
