// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Utf8.h"

#include <array>

namespace {

// Decodes, repairs and encodes UTF-8, converts it to and from Windows-1252, and composes Korean
// letters. Reading goes through one decoder, which walks the bytes and hands each code point to a
// visitor, so that the functions built on it agree on where a code point starts and on what counts
// as ill-formed. Going back to UTF-8 takes one code point at a time. The two Windows-1252
// directions share one table for the range where that code page differs from Latin-1.
constexpr char32_t kReplacement = 0xFFFD;

// The length of the well-formed sequence at the start of `bytes`, or 0 when it is ill-formed;
// `ill` is then how many bytes the one replacement covers.
std::size_t sequenceAt(std::string_view bytes, char32_t& codePoint, std::size_t& ill)
{
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    // Even a byte that can start nothing covers itself, so the caller always moves on. `bytes`
    // must not be empty, as the lead is read unchecked.
    ill = 1;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    // The range allowed for the second byte. Some leads narrow it below; later bytes always have
    // 80 to BF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing past U+10FFFF
    } else {
        return 0;
    }
    // Drops the length bits of the lead: the mask is 1F, 0F or 07 for 2, 3 or 4 bytes. E2 82 AC
    // starts as 2, becomes 82 and then 20AC.
    char32_t value = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size())
            return 0;
        const unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return 0;
        value = (value << 6) | (next & 0x3F);
        // Counts only the bytes accepted so far. In E2 82 41 the replacement covers two bytes, and
        // 41 is read afresh as "A".
        ill = i + 1;
    }
    codePoint = value;
    return length;
}

// Code points of the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHighCodePoints = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// U+FFFD is not in the table either, so an ill-formed part of a text ends as one "?".
char windows1252Of(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < kHighCodePoints.size(); ++i) {
        if (kHighCodePoints[i] == codePoint)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Calls `visit(start, length, codePoint)` for each code point; an ill-formed part counts as
// one U+FFFD, with length 0.
template <class Visit>
void forEachCodePoint(std::string_view bytes, Visit&& visit)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        char32_t codePoint = 0;
        std::size_t ill = 0;
        const std::size_t length = sequenceAt(bytes.substr(at), codePoint, ill);
        visit(at, length, length ? codePoint : kReplacement);
        at += length ? length : ill;
    }
}

} // namespace

// The caller must pass a valid code point; surrogates and values past U+10FFFF are not checked
// here. U+00F7 splits into 3 and 37 (hex), which gives C3 B7.
Text utf8Of(char32_t codePoint)
{
    Text out;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

// The result can be longer than the input, since U+FFFD takes three bytes and may stand for a
// single one.
Text validUtf8(std::string_view bytes)
{
    Text out;
    out.reserve(bytes.size());
    forEachCodePoint(bytes, [&](std::size_t start, std::size_t length, char32_t codePoint) {
        if (length)
            out.append(bytes.substr(start, length));
        else
            out += utf8Of(codePoint);
    });
    return out;
}

std::u32string codePointsOf(std::string_view utf8)
{
    std::u32string codePoints;
    forEachCodePoint(utf8, [&](std::size_t, std::size_t, char32_t codePoint) { codePoints += codePoint; });
    return codePoints;
}

// Has as many entries as codePointsOf() has code points for the same text, so an index into one
// fits the other.
std::vector<std::size_t> codePointStarts(std::string_view utf8)
{
    std::vector<std::size_t> starts;
    forEachCodePoint(utf8, [&](std::size_t start, std::size_t, char32_t) { starts.push_back(start); });
    return starts;
}

std::string toWindows1252(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size());
    forEachCodePoint(utf8, [&](std::size_t, std::size_t, char32_t codePoint) { bytes += windows1252Of(codePoint); });
    return bytes;
}

Text fromWindows1252(std::string_view bytes)
{
    Text text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // A plain char may be signed, and 0x80 and above would then be negative and miss the range
        // test below.
        const auto value = static_cast<unsigned char>(byte);
        text += utf8Of(value >= 0x80 && value <= 0x9F ? kHighCodePoints[value - 0x80] : value);
    }
    return text;
}

// Works in one pass on the last code point written, so a syllable just made from a lead and a
// vowel can still take the tail that follows.
Text composedHangul(std::string_view utf8)
{
    // kTails lies one before the first final consonant: offset 0 means no tail, and the count of
    // 28 includes that case.
    constexpr char32_t kSyllables = 0xAC00, kLeads = 0x1100, kVowels = 0x1161, kTails = 0x11A7;
    constexpr char32_t kLeadCount = 19, kVowelCount = 21, kTailCount = 28;
    const std::u32string in = codePointsOf(utf8);
    std::u32string out;
    for (const char32_t c : in) {
        if (!out.empty()) {
            const char32_t last = out.back();
            if (last >= kLeads && last < kLeads + kLeadCount && c >= kVowels && c < kVowels + kVowelCount) {
                // Syllables are ordered by lead, then vowel, then tail. Lead U+1112 (18) and vowel
                // U+1161 (0) give AC00 + 378 * 28 = U+D558; the tail U+11AB (4) then makes it
                // U+D55C.
                out.back() = kSyllables + ((last - kLeads) * kVowelCount + (c - kVowels)) * kTailCount;
                continue;
            }
            // A remainder means the syllable has its tail already, and a second one must stay a
            // letter of its own.
            const bool syllableWithoutTail = last >= kSyllables && last < kSyllables + kLeadCount * kVowelCount * kTailCount &&
                (last - kSyllables) % kTailCount == 0;
            if (syllableWithoutTail && c > kTails && c < kTails + kTailCount) {
                out.back() = last + (c - kTails);
                continue;
            }
        }
        out.push_back(c);
    }
    // Each composition removes one code point, so equal sizes mean nothing was composed, and the
    // original bytes go back untouched.
    if (out.size() == in.size())
        return Text(utf8);
    Text composed;
    for (const char32_t c : out)
        composed += utf8Of(c);
    return composed;
}
