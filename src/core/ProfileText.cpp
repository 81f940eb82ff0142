// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProfileText.h"

#include <algorithm>
#include <vector>

namespace {

// Rewrites the text of an INI file with one key set, working on strings alone. The content is cut
// into lines that keep their own endings, so that putting the pieces together again gives the same
// bytes. One pass finds the section, a second finds the key or the place for a new one, and a
// third copies the lines with the one change. The lines are views into the caller's content, which
// has to outlive them.
struct Line {
    std::string_view text; // without its ending
    std::string_view ending; // "\r\n", "\n" or "" for a last line without one
};

// Content that ends in a newline yields no extra empty line after it, and empty content yields no
// lines. A lone CR stays part of the text, since only LF ends a line.
std::vector<Line> splitLines(std::string_view content)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t newline = content.find('\n', start);
        if (newline == std::string_view::npos) {
            lines.push_back({content.substr(start), {}});
            break;
        }
        // The first test keeps the look back inside this line: with a newline as the very first
        // byte there is no byte before it.
        const bool crlf = newline > start && content[newline - 1] == '\r';
        const std::size_t textEnd = crlf ? newline - 1 : newline;
        // For "a\r\nb" the newline is at 2 and the text ends at 1, so the text is "a" and the
        // ending the two bytes from 1.
        lines.push_back({content.substr(start, textEnd - start), content.substr(textEnd, newline + 1 - textEnd)});
        start = newline + 1;
    }
    return lines;
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Only A to Z are folded; other bytes, those of UTF-8 letters among them, must match exactly. The
// sizes are compared first because std::equal reads as many bytes of b as a has.
bool equalNoCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The name of a section line "[name]", or nothing for any other line.
bool sectionName(std::string_view line, std::string_view& name)
{
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() != '[')
        return false;
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos)
        return false;
    // For "[ab]" the bracket closes at 3, so two characters are taken from 1. Whatever follows the
    // bracket is ignored.
    name = trimmed(text.substr(1, close - 1));
    return true;
}

// A line that starts with ";" is a comment and never matches, even if it holds "key=value".
bool isKeyLine(std::string_view line, std::string_view key)
{
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == ';')
        return false;
    const std::size_t equals = text.find('=');
    return equals != std::string_view::npos && equalNoCase(trimmed(text.substr(0, equals)), key);
}

constexpr std::string_view kNewLine = "\r\n";

} // namespace

std::string updateProfileText(std::string_view content, std::string_view section, std::string_view key,
                              std::string_view value)
{
    const std::vector<Line> lines = splitLines(content);
    const std::string keyLine = std::string(key) + "=" + std::string(value);

    // The line count stands for "not found". The first section of that name wins; later ones of
    // the same name are left alone.
    std::size_t sectionAt = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view name;
        if (sectionName(lines[i].text, name) && equalNoCase(name, section)) {
            sectionAt = i;
            break;
        }
    }

    std::string out;
    // The 8 covers the longest addition: two brackets and three line ends of two bytes.
    out.reserve(content.size() + keyLine.size() + section.size() + 8);
    auto append = [&out](const Line& line) {
        out.append(line.text);
        out.append(line.ending);
    };

    if (sectionAt == lines.size()) {
        out.append(content);
        // A last line without an ending must be closed first, or the section line would be glued
        // to it. An empty file gets no leading blank line.
        if (!out.empty() && out.back() != '\n')
            out.append(kNewLine);
        out.append("[").append(section).append("]").append(kNewLine);
        out.append(keyLine).append(kNewLine);
        return out;
    }

    // The section runs to the next section line; its last line that is not blank is where
    // a new key goes after.
    std::size_t end = sectionAt + 1;
    // Starting at the section line itself puts the key right below it when the section is empty or
    // holds only blank lines.
    std::size_t lastFilled = sectionAt;
    std::size_t found = lines.size();
    for (; end < lines.size(); ++end) {
        std::string_view name;
        if (sectionName(lines[end].text, name))
            break;
        if (!trimmed(lines[end].text).empty())
            lastFilled = end;
        // Only the first line with the key counts; a duplicate further down keeps its old value.
        if (found == lines.size() && isKeyLine(lines[end].text, key))
            found = end;
    }

    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == found) {
            // The key keeps its own spelling and the line its ending; only the value changes.
            const std::size_t equals = lines[i].text.find('=');
            // Everything after the "=" goes, blanks included: "Key = 5" set to 7 becomes "Key =7".
            out.append(lines[i].text.substr(0, equals + 1)).append(value);
            out.append(lines[i].ending.empty() && i + 1 < lines.size() ? kNewLine : lines[i].ending);
            continue;
        }
        append(lines[i]);
        // Blank lines that separate this section from the next stay below the new key.
        if (found == lines.size() && i == lastFilled) {
            if (lines[i].ending.empty())
                out.append(kNewLine);
            out.append(keyLine).append(kNewLine);
        }
    }
    return out;
}
