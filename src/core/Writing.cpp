// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Writing.h"

#include "UnicodeTables.h"
#include "Utf8.h"

#include <algorithm>

namespace {

// Adapts texts to the way a language writes: its direction, its digits, and foreign-direction text
// set inside a sentence. The direction and the ten digits come from the translation itself; digits
// of six systems are recognised by their zeros, and can be turned into the language's own or into
// ASCII. Texts are made valid UTF-8 before they are read as code points.
constexpr std::array<char32_t, 6> kZeros = {U'0', U'\u0660', U'\u06F0', U'\u0966', U'\u09E6', U'\uFF10'};

bool isDirectionMark(char32_t c)
{
    return c == U'\u061C' || c == U'\u200E' || c == U'\u200F' || (c >= U'\u202A' && c <= U'\u202E') ||
        (c >= U'\u2066' && c <= U'\u2069');
}

} // namespace

// The ranges must be sorted and must not overlap. The search finds the first range that starts
// after the code point, so only the one before it can hold it.
bool inRanges(const std::vector<CodePointRange>& ranges, char32_t codePoint)
{
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), codePoint,
                                        [](char32_t c, const CodePointRange& r) { return c < r.first; });
    return after != ranges.begin() && codePoint <= std::prev(after)->last;
}

Writing writingOf(const Translator& translate)
{
    Writing writing;
    writing.rightToLeft = translate(kWritingDirection) == "RTL";
    const std::u32string digits = codePointsOf(validUtf8(translate(kDigits)));
    // Counts code points, not bytes. With any other number the digits keep their defaults, so a
    // faulty translation cannot leave a partial set.
    if (digits.size() == 10) {
        for (std::size_t d = 0; d < 10; ++d)
            writing.digits[d] = utf8Of(digits[d]);
    }
    return writing;
}

std::optional<DigitValue> digitValue(char32_t codePoint)
{
    for (const char32_t zero : kZeros) {
        // Each system's ten digits are consecutive: U+0663 is 3 above U+0660, so its value is 3.
        if (codePoint >= zero && codePoint <= zero + 9)
            return DigitValue{static_cast<int>(codePoint - zero), zero};
    }
    return std::nullopt;
}

Text withDigits(std::string_view text, const Writing& writing)
{
    Text out;
    for (const char32_t c : codePointsOf(validUtf8(text))) {
        if (const std::optional<DigitValue> digit = digitValue(c))
            out += writing.digits[static_cast<std::size_t>(digit->value)];
        else
            out += utf8Of(c);
    }
    return out;
}

// Nothing comes back when a text mixes systems, such as "1" followed by U+0662. A text without
// digits passes through, and an empty one gives an empty text.
std::optional<Text> asciiDigits(std::string_view text)
{
    Text out;
    std::optional<char32_t> system;
    for (const char32_t c : codePointsOf(validUtf8(text))) {
        const std::optional<DigitValue> digit = digitValue(c);
        if (!digit) {
            out += utf8Of(c);
            continue;
        }
        if (system && *system != digit->zero)
            return std::nullopt;
        system = digit->zero;
        out += static_cast<char>('0' + digit->value);
    }
    return out;
}

Text isolatedIn(std::string_view text, const Writing& sentence)
{
    const std::u32string codePoints = codePointsOf(validUtf8(text));
    const bool turns = std::any_of(codePoints.begin(), codePoints.end(), [](char32_t c) {
        return isDirectionMark(c) || inRanges(unicode_tables::kRightToLeft, c);
    });
    // A right-to-left sentence isolates even plain Latin text, but an empty text never gets marks.
    if (!turns && !(sentence.rightToLeft && !text.empty()))
        return Text(text);
    // FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE. The player's own isolates are
    // balanced first, so that none of them closes ours early or leaves it open; an
    // unmatched closing one does nothing where it was typed and is left out.
    Text out = "\u2068";
    int open = 0;
    for (const char32_t c : codePoints) {
        if (c >= U'\u2066' && c <= U'\u2068') {
            ++open;
        } else if (c == U'\u2069') {
            if (open == 0)
                continue;
            --open;
        }
        out += utf8Of(c);
    }
    // Closes the isolates the text left open before the last mark closes the outer one.
    for (; open > 0; --open)
        out += "\u2069";
    return out + "\u2069";
}
