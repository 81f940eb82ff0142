// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Text.h"
#include "Translate.h"

#include <array>
#include <optional>
#include <string_view>

// How the player's language writes what the game shows: its direction and its digits. Both
// are texts the translators set, so a language decides them with its words.

//: "LTR" for a language written from left to right, "RTL" for one written from right to left:
//: with RTL the window is mirrored, its texts right-aligned and the tab order reversed.
inline constexpr Translatable kWritingDirection = TRANSLATABLE("Quorvel", "LTR", "writing direction");
//: The ten digits, zero to nine, that the numbers on screen and in the report are written
//: with: the question, the totals and the clock. Keep 0123456789 unless children of this
//: language read numbers in other digits.
inline constexpr Translatable kDigits = TRANSLATABLE("Quorvel", "0123456789", "digits");

struct Writing {
    bool rightToLeft = false;
    std::array<Text, 10> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
};

// U+200F, which makes a text that begins with it right to left.
inline constexpr std::string_view kRightToLeftMark = "\xE2\x80\x8F";

// The writing the translations give; a translation that is not ten digits keeps 0 to 9.
Writing writingOf(const Translator& translate);

// The decimal digit a code point stands for, in any of the digit systems a child's keyboard
// types: ASCII, Arabic-Indic, Extended Arabic-Indic, Devanagari, Bengali and full-width.
struct DigitValue {
    int value;
    char32_t zero; // the system's zero, which tells the systems apart
};
std::optional<DigitValue> digitValue(char32_t codePoint);

// The text with every digit of any of those systems written in the writing's digits.
Text withDigits(std::string_view text, const Writing& writing);

// The text with its digits in ASCII, if they all come from one system; none for a mixture.
std::optional<Text> asciiDigits(std::string_view text);

// The player's text set apart (FSI ... PDI) where it could turn the sentence around it: it
// holds a right-to-left letter or a direction mark, or the sentence itself is right to left.
// Other text comes back as it is.
Text isolatedIn(std::string_view text, const Writing& sentence);
