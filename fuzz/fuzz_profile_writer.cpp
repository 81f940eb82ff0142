// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The profile-string writer fed an arbitrary existing file and a run of updates.
// Input: the file's bytes, then after a 0 byte a run of updates "section\1key\1value\2...".
// Invariants: no crash; every line of the old file that no update touched is still there,
// byte for byte and in order; the last value written for each key is the one read back;
// and the same run through the real file gives the same bytes.
#include "platform/ProfileFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

// Names the writer is asked to use: printable, without the characters that give INI lines
// their shape.
bool usableName(std::string_view name)
{
    if (name.empty() || name.size() > 40)
        return false;
    for (const char c : name) {
        if (c < 0x21 || c > 0x7e || c == '=' || c == '[' || c == ']' || c == ';')
            return false;
    }
    return true;
}

bool usableValue(std::string_view value)
{
    return value.find_first_of("\r\n") == std::string_view::npos;
}

std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The lines' texts: a line ends with LF or CR LF; a last line without LF keeps any CR.
std::vector<std::string_view> linesOf(std::string_view content)
{
    std::vector<std::string_view> lines = split(content, '\n');
    const bool endsWithNewLine = lines.back().empty();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i].back() == '\r')
            lines[i].remove_suffix(1);
    }
    if (endsWithNewLine)
        lines.pop_back();
    return lines;
}

bool sectionLine(std::string_view line, std::string& name)
{
    const std::string_view text = trim(line);
    if (text.empty() || text.front() != '[' || text.find(']') == std::string_view::npos)
        return false;
    name = lower(trim(text.substr(1, text.find(']') - 1)));
    return true;
}

// Reads a value the way the writer finds keys: the first section of that name, the first
// key line of that name in it.
bool readBack(std::string_view content, const std::string& section, const std::string& key, std::string& value)
{
    bool inSection = false;
    bool seenSection = false;
    for (const std::string_view line : linesOf(content)) {
        std::string name;
        if (sectionLine(line, name)) {
            if (seenSection)
                return false;
            inSection = name == section;
            seenSection = inSection;
            continue;
        }
        const std::string_view text = trim(line);
        const std::size_t equals = text.find('=');
        if (inSection && !text.empty() && text.front() != ';' && equals != std::string_view::npos
            && lower(trim(text.substr(0, equals))) == key) {
            value = std::string(line.substr(line.find('=') + 1));
            return true;
        }
    }
    return false;
}

// The key line a line is in its file: "section\1key", or empty for any other line.
std::vector<std::string> keysOfLines(std::string_view content)
{
    std::vector<std::string> keys;
    std::string section;
    bool inAny = false;
    for (const std::string_view line : linesOf(content)) {
        std::string name;
        if (sectionLine(line, name)) {
            section = name;
            inAny = true;
            keys.emplace_back();
            continue;
        }
        const std::string_view text = trim(line);
        const std::size_t equals = text.find('=');
        if (inAny && !text.empty() && text.front() != ';' && equals != std::string_view::npos)
            keys.push_back(section + '\1' + lower(trim(text.substr(0, equals))));
        else
            keys.emplace_back();
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split0 = input.find('\0');
    const std::string_view original = input.substr(0, split0);
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> updates;
    if (split0 != std::string_view::npos) {
        for (const std::string_view update : split(input.substr(split0 + 1), '\2')) {
            const auto parts = split(update, '\1');
            if (parts.size() == 3 && usableName(parts[0]) && usableName(parts[1]) && usableValue(parts[2]))
                updates.push_back({std::string(parts[0]), {std::string(parts[1]), std::string(parts[2])}});
            if (updates.size() == 20)
                break;
        }
    }

    std::string content(original);
    std::map<std::string, std::string> last; // "section\1key" (lower case) -> value
    for (const auto& [section, keyValue] : updates) {
        content = platform::updateProfileText(content, section, keyValue.first, keyValue.second);
        last[lower(section) + '\1' + lower(keyValue.first)] = keyValue.second;
    }

    for (const auto& [where, value] : last) {
        const std::size_t bar = where.find('\1');
        std::string read;
        if (!readBack(content, where.substr(0, bar), where.substr(bar + 1), read) || read != value)
            std::abort();
    }

    // The old lines that no update touched are all there, in order, byte for byte.
    const std::vector<std::string_view> before = linesOf(original);
    const std::vector<std::string> keys = keysOfLines(original);
    const std::vector<std::string_view> after = linesOf(content);
    std::size_t at = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!keys[i].empty() && last.count(keys[i]))
            continue;
        while (at < after.size() && after[at] != before[i])
            ++at;
        if (at == after.size())
            std::abort();
        ++at;
    }

    // Once in a while, the same run through a real file.
    if (!updates.empty() && (data[0] & 0x0f) == 0) {
        char path[] = "/tmp/quorvel-fuzz-XXXXXX";
        const int fd = ::mkstemp(path);
        if (fd < 0)
            return 0;
        if (::write(fd, original.data(), original.size()) != static_cast<ssize_t>(original.size()))
            std::abort();
        ::close(fd);
        for (const auto& [section, keyValue] : updates)
            platform::WritePrivateProfileString(section, keyValue.first, keyValue.second, path);
        std::ifstream in(path, std::ios::binary);
        std::ostringstream written;
        written << in.rdbuf();
        ::unlink(path);
        if (written.str() != content)
            std::abort();
    }
    return 0;
}
