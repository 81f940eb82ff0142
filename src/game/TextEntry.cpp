// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextEntry.h"

#include "core/UnicodeTables.h"

#include <algorithm>
#include <iterator>

namespace {

// Only the letters a to z change case.
Text upperCaseAtoZ(Text character)
{
    if (character.size() == 1 && character[0] >= 'a' && character[0] <= 'z')
        character[0] = static_cast<char>(character[0] - 'a' + 'A');
    return character;
}

bool inTable(const CodePointRange* first, const CodePointRange* last, char32_t c)
{
    return std::any_of(first, last, [c](const CodePointRange& range) { return c >= range.first && c <= range.last; });
}

// A code point that begins a character of its own after any of the code points below, by the
// grapheme rules of Unicode and of the platforms' segmenters alike: letters, digits, signs and
// spaces of the Latin, Greek, Cyrillic, Hebrew, Arabic, Devanagari, Bengali, kana, Han and
// Hangul-syllable blocks. Marks, joiners, prepended signs, conjoining jamo, regional
// indicators, emoji (Qt may count one after a Devanagari letter as two) and scripts whose
// segmentation looks beyond one neighbour (Thai, Myanmar) are left out: skipping them would
// save little and risk the entry.
bool standsAlone(char32_t c)
{
    static constexpr CodePointRange kAlone[] = {
        {0x0020, 0x007E}, {0x00A0, 0x00AC}, {0x00AE, 0x02FF}, {0x0386, 0x03FF}, {0x0400, 0x0482},
        {0x048A, 0x052F}, {0x05D0, 0x05EA}, {0x0621, 0x064A}, {0x0660, 0x0669}, {0x06F0, 0x06F9},
        {0x0904, 0x0939}, {0x0966, 0x096F}, {0x0985, 0x09B9}, {0x09E6, 0x09EF}, {0x3041, 0x3096},
        {0x30A1, 0x30FA}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0xFF01, 0xFF5E},
    };
    return inTable(std::begin(kAlone), std::end(kAlone), c);
}

// Whether `mark` joins the letter `base` and nothing after it: accents on Latin, Greek and
// Cyrillic letters (not on spaces, digits or signs, whose script a platform takes from their
// neighbours), the Hebrew and Arabic vowel points on their letters, the Devanagari and
// Bengali vowel signs on theirs.
// The viramas are not among them, since a consonant after one joins; nor is a mark of
// another script than its letter's, which a platform that reads scripts (Qt) may take apart
// in one text and not in another.
bool quietMarkOn(char32_t base, char32_t mark)
{
    struct Marks {
        CodePointRange letters;
        CodePointRange marks[8];
    };
    static constexpr Marks kQuiet[] = {
        {{0x0041, 0x005A}, {{0x0300, 0x036F}}},
        {{0x0061, 0x007A}, {{0x0300, 0x036F}}},
        {{0x00C0, 0x00D6}, {{0x0300, 0x036F}}},
        {{0x00D8, 0x00F6}, {{0x0300, 0x036F}}},
        {{0x00F8, 0x024F}, {{0x0300, 0x036F}}},
        {{0x0386, 0x052F}, {{0x0300, 0x036F}}},
        {{0x05D0, 0x05EA}, {{0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5}, {0x05C7, 0x05C7}}},
        {{0x0621, 0x064A}, {{0x064B, 0x065F}, {0x0670, 0x0670}}},
        {{0x0904, 0x0939}, {{0x0900, 0x0903}, {0x093A, 0x093C}, {0x093E, 0x094C}, {0x094E, 0x094F}, {0x0951, 0x0957}, {0x0962, 0x0963}}},
        {{0x0985, 0x09B9}, {{0x0981, 0x0983}, {0x09BC, 0x09BC}, {0x09BE, 0x09C4}, {0x09C7, 0x09C8}, {0x09CB, 0x09CC}, {0x09D7, 0x09D7}, {0x09E2, 0x09E3}}},
    };
    for (const Marks& script : kQuiet) {
        if (base >= script.letters.first && base <= script.letters.last)
            return std::any_of(std::begin(script.marks), std::end(script.marks), [mark](const CodePointRange& range) {
                return range.first != 0 && mark >= range.first && mark <= range.last;
            });
    }
    return false;
}

// A letter that stands alone and belongs to a script of its own: a platform that reads a
// text's scripts (Qt) takes the signs and marks after it as that script's, whatever follows.
bool lettersScript(char32_t c)
{
    const bool asciiSign = c < 0x80 && !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    const bool latin1Sign = (c >= 0xA0 && c <= 0xBF) || c == 0xD7 || c == 0xF7;
    const bool wideSign = (c >= 0xFF01 && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) || c >= 0xFF5B;
    return standsAlone(c) && !asciiSign && !latin1Sign && !wideSign;
}

// A character that neither joins what is before it nor is joined by a character that begins
// with a code point that stands alone: such a code point and quiet marks. Not a conjunct: a
// platform may count one as two characters in one text and as one in another (Qt).
bool keepsToItself(const std::u32string& character)
{
    return !character.empty() && standsAlone(character.front()) &&
        std::all_of(character.begin() + 1, character.end(),
                    [base = character.front()](char32_t mark) { return quietMarkOn(base, mark); });
}

} // namespace

bool overtypes(std::string_view character, std::string_view next)
{
    const std::u32string following = codePointsOf(next);
    return keepsToItself(codePointsOf(character)) && !following.empty() && standsAlone(following.front());
}

bool overtypableWhenFull(std::string_view buffer, const EntrySettings& settings, const CharacterStarts& characters)
{
    // The buffer's first code point sets the script of what follows it.
    const std::u32string start = codePointsOf(buffer.substr(0, std::min<std::size_t>(buffer.size(), 4)));
    if (start.empty() || !lettersScript(start.front()))
        return false;
    const std::vector<std::size_t> starts = characters(buffer);
    if (starts.size() != settings.bound + 1)
        return false;
    // Every character of it keeps to itself as the typed one does: a platform can count a
    // text's characters anew when one is added (Qt, where Myanmar or a mark of another script
    // is in it).
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : buffer.size();
        if (!keepsToItself(codePointsOf(buffer.substr(starts[k], end - starts[k]))))
            return false;
    }
    return true;
}

std::size_t nameLength(std::string_view name, const CharacterStarts& characters)
{
    const std::vector<std::size_t> starts = characters(name);
    std::size_t length = 0;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : name.size();
        const std::u32string character = codePointsOf(name.substr(starts[k], end - starts[k]));
        if (character.empty())
            continue;
        if (inRanges(unicode_tables::kWide, character.front())) {
            length += 2;
            continue;
        }
        length += 1;
        for (std::size_t c = 1; c < character.size(); ++c)
            length += inRanges(unicode_tables::kSpacingMarks, character[c]) ? 1 : 0;
    }
    return length;
}

EntryStep enterCharacter(Text buffer, std::string_view character, const EntrySettings& settings,
                         const CharacterStarts& characters)
{
    EntryStep step{std::move(buffer), {}, validUtf8(character)};
    // One character goes in at a time: of a text of several, its first.
    if (const std::vector<std::size_t> starts = characters(step.character); starts.size() > 1)
        step.character.resize(starts[1]);
    const auto lastStart = [&]() -> std::size_t {
        const std::vector<std::size_t> starts = characters(step.buffer);
        return starts.empty() ? 0 : starts.back();
    };
    const bool backspace = step.character == kBackspace;
    const bool enter = step.character == kEnter;
    // A key that only adds to the last character (a combining accent, a vowel sign, an emoji
    // modifier or joiner, the second half of a flag) goes with that character: at the limit it
    // must not replace it, or its piece would land on the character before.
    const bool extendsLast = !backspace && !enter && !step.buffer.empty() &&
        characters(step.buffer + step.character).size() == characters(step.buffer).size();

    // The five steps run in this order for every character; their interplay makes the
    // buffer stop at bound + 1 characters with the last one replaced.
    if (backspace) {
        step.buffer.resize(lastStart());
    } else if (enter) {
        step.accepted = settings.acceptsName && nameLength(step.buffer, characters) > 2;
    }

    if (!extendsLast && characters(step.buffer).size() > settings.bound)
        step.buffer.resize(lastStart());

    if (!backspace && !enter) {
        if (step.buffer.empty() || std::string_view(step.buffer).substr(lastStart()) == " ")
            step.character = upperCaseAtoZ(std::move(step.character));
        // Korean typed letter by letter becomes the syllables a reader sees (and the faces have).
        Text before = step.buffer;
        step.buffer = composedHangul(before + step.character);
        // Some scripts make the platform count the characters before them anew (Qt splits a
        // mark from its letter once Myanmar follows): the entry still never holds more than
        // bound + 1 characters, the characters before the new one giving way.
        while (!before.empty() && characters(step.buffer).size() > settings.bound + 1) {
            const std::vector<std::size_t> starts = characters(before);
            before.resize(starts.empty() ? 0 : starts.back());
            step.buffer = composedHangul(before + step.character);
        }
    }

    step.echo = step.buffer;
    step.echo.append(settings.trailingSpaces);
    return step;
}
