// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The font faces the game's look was made with, by their names. Start-up maps each one to
// free faces where the machine lacks it; a character a face has no glyph for is drawn from
// another face that has one.
inline constexpr const char* kSansSerifFace = "MS Sans Serif"; // the window, the status line, the report
inline constexpr const char* kQuestionFace = "Arial";
inline constexpr const char* kTitleFace = "CaflischScript Regular";
inline constexpr const char* kVersionFace = "Comic Sans MS";
