// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/FontFaces.h"

#include <QColor>
#include <QSize>

// The window's look in one table: its size, its colours and the fonts of its controls.
// Sizes of fonts are in pixels, so that a scale factor scales them with the window.
namespace look {

inline constexpr QSize kWindowSize{474, 161};

inline const QColor kWhite{255, 255, 255};
inline const QColor kBlack{0, 0, 0};
inline const QColor kAqua{0, 255, 255};
inline const QColor kLime{0, 255, 0};
inline const QColor kYellow{255, 255, 0};
inline const QColor kMaroon{128, 0, 0};
inline const QColor kNavy{0, 0, 128};
inline const QColor kWindowText{0, 0, 0};
// The window's own colour, behind everything: slate blue.
inline const QColor kSlateBlue{128, 128, 192};

struct FontLook {
    QColor colour;
    int pixels;
    bool bold = false;
    const char* face = kSansSerifFace;
};

// The window's own font, which the help text and the hidden send button use too.
inline const FontLook kWindowFont{kWhite, 11};
inline const FontLook kStatusLineFont{kLime, 11};
inline const FontLook kQuestionFont{kAqua, 48, false, kQuestionFace};
inline const FontLook kTitleFont{kAqua, 48, false, kTitleFace};
inline const FontLook kVersionFont{kLime, 16, false, kVersionFace};
inline const FontLook kOmbrelFont{kAqua, 15, false, kVersionFace};
inline const FontLook kNamePromptFont{kWindowText, 16, true};
inline const FontLook kNameEchoFont{kYellow, 16, true};
inline const FontLook kNameHintFont{kWhite, 13};
inline const FontLook kSetupPromptFont{kLime, 11, true};
inline const FontLook kChoiceFont{kWindowText, 13, true};
inline const FontLook kAnswerFont{kWhite, 32};
inline const FontLook kTotalsFont{kWhite, 13, true};
inline const FontLook kQuizExitFont{kWindowText, 11};
inline const FontLook kGradeMessageFont{kWhite, 16};
inline const FontLook kClosingFont{kYellow, 32};
// The big buttons along the bottom, in the colour of their captions.
inline const FontLook kBlackButtonFont{kBlack, 16, true};
inline const FontLook kWhiteButtonFont{kWhite, 16, true};
inline const FontLook kLimeButtonFont{kLime, 16, true};
inline const FontLook kYellowButtonFont{kYellow, 16, true};
inline const FontLook kDarkButtonFont{kWindowText, 16, true};
// The results screen's totals, each in its colour.
inline const FontLook kCorrectTotalFont{kLime, 16, true};
inline const FontLook kWrongTotalFont{kMaroon, 16, true};
inline const FontLook kScoreTotalFont{kYellow, 16, true};
inline const FontLook kGradeTotalFont{kWhite, 16, true};

} // namespace look
