// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockLayout.h"

#include "Utf8.h"

#include <algorithm>

namespace {

// The blanks of Unicode's space separators and the ASCII white space.
bool isBlank(char32_t c)
{
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A)
           || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Works on code points, not bytes, so a blank of several bytes such as U+3000 goes whole; blanks
// inside the text stay.
Text trimmed(const Text& text)
{
    const std::u32string characters = codePointsOf(text);
    const auto first = std::find_if_not(characters.begin(), characters.end(), isBlank);
    const auto last = std::find_if_not(characters.rbegin(), characters.rend(), isBlank).base();
    Text kept;
    // For a text of blanks alone, first is the end and last the beginning, so the loop must test
    // for "less than"; a test for "not equal" would run past the end.
    for (auto c = first; c < last; ++c)
        kept += utf8Of(*c);
    return kept;
}

bool hasBlankForDayPeriod(const Text& text)
{
    const std::u32string characters = codePointsOf(text);
    return std::any_of(characters.begin(), characters.end(), [](char32_t c) { return c == U' ' || c == 0x202F; });
}

// The separator the short format puts between hour and minute, when it shows no letters; ":"
// otherwise.
Text plainSeparator(const std::vector<ClockPiece>& shortFormat)
{
    for (std::size_t i = 0; i + 2 < shortFormat.size(); ++i) {
        const ClockPiece& between = shortFormat[i + 1];
        if (shortFormat[i].field == ClockField::Hour && between.field == ClockField::Literal
            && shortFormat[i + 2].field == ClockField::Minute && !between.showsLetters) {
            // A separator of blanks alone is passed over and the search goes on.
            if (Text separator = trimmed(between.text); !separator.empty())
                return separator;
        }
    }
    return ":";
}

} // namespace

Text asciiCapitals(const Text& text)
{
    // Going byte by byte works in UTF-8: the bytes of a multi-byte character are all 0x80 or
    // above, so none is taken for a letter.
    Text capitals = text;
    for (char& c : capitals) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return capitals;
}

std::vector<ClockPiece> clockLayout(const std::vector<ClockPiece>& longFormat,
                                    const std::vector<ClockPiece>& shortFormat, const Capitals& capitals)
{
    // The fields kept, with all the literal text between each two of them gathered.
    std::vector<ClockPiece> kept;
    ClockPiece pending{ClockField::Literal, {}};
    for (const ClockPiece& piece : longFormat) {
        if (piece.field == ClockField::Literal) {
            pending.text += piece.text;
            pending.showsLetters = pending.showsLetters || piece.showsLetters;
        } else if (piece.field != ClockField::Dropped) {
            // The literal goes in even when empty, so that kept alternates field, literal, field;
            // the pass below relies on it. Text before the first field is left out here.
            if (!kept.empty())
                kept.push_back(pending);
            kept.push_back(piece);
            if (piece.field == ClockField::DayPeriod && piece.isValue)
                kept.back().text = capitals(piece.text);
            // Minutes and seconds always show two digits.
            const bool twoDigits = piece.field == ClockField::Minute || piece.field == ClockField::Second;
            // A value "5" becomes "05", while a pattern letter such as "m" stays as it is.
            if (twoDigits && piece.text.size() == 1 && piece.text[0] >= '0' && piece.text[0] <= '9')
                kept.back().text.insert(0, "0");
            // A dropped field does not come here, so the literals on both sides of it run
            // together; what gathers after the last field is never added.
            pending = {ClockField::Literal, {}};
        }
    }
    // Literals stand at the odd indexes, each with a field on either side, so i - 1 and i + 1 are
    // in range.
    for (std::size_t i = 1; i + 1 < kept.size(); i += 2) {
        ClockPiece& literal = kept[i];
        const bool besideDayPeriod =
            kept[i - 1].field == ClockField::DayPeriod || kept[i + 1].field == ClockField::DayPeriod;
        if (besideDayPeriod)
            literal.text = hasBlankForDayPeriod(literal.text) ? " " : "";
        else if (literal.showsLetters || trimmed(literal.text).empty())
            literal.text = plainSeparator(shortFormat);
        literal.showsLetters = false;
    }
    return kept;
}

Text joinedText(const std::vector<ClockPiece>& pieces)
{
    Text text;
    for (const ClockPiece& piece : pieces)
        text += piece.text;
    return text;
}
