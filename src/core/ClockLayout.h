// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Text.h"

#include <functional>
#include <vector>

// The status line's clock shows the time of day alone, laid out as the player's locale lays
// out its long time format. The platform takes the locale's formats apart into pieces (Qt's
// pattern letters on the desktop, the browser's formatted parts in the page); the layout of
// the clock is decided here, the same for both.
enum class ClockField { Hour, Minute, Second, DayPeriod, Dropped, Literal };

struct ClockPiece {
    ClockField field;
    Text text;                 // UTF-8: a field's pattern letters or its value, a literal's text
    bool showsLetters = false; // a literal with a letter or a bracket in it
    bool isValue = false;      // a field given as the value it shows, not as pattern letters
    bool operator==(const ClockPiece&) const = default;
};

// A text in capitals, as the locale writes them; by default the letters a to z alone.
using Capitals = std::function<Text(const Text&)>;
Text asciiCapitals(const Text& text);

// The pieces the clock shows, from the long format's pieces and the short format's: the
// hour, minutes, seconds and day period in the long format's order, with the literal between
// each two of them; a minute or second given as a value of one digit gets a leading zero.
// Beside the day period the literal is a blank where the locale puts one (an ordinary or a
// narrow one) and nothing otherwise; any other separator that is empty or shows letters
// becomes the short format's separator between hour and minute where that shows none, or
// ":". A time zone, milliseconds and any text before the first or after the last field are
// left out. A day period given as a value is written in capitals (the desktop gives Qt's
// pattern, whose "AP" writes them).
std::vector<ClockPiece> clockLayout(const std::vector<ClockPiece>& longFormat,
                                    const std::vector<ClockPiece>& shortFormat,
                                    const Capitals& capitals = asciiCapitals);

// The pieces' texts one after the other.
Text joinedText(const std::vector<ClockPiece>& pieces);
