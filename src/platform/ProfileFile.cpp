// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProfileFile.h"

#include "core/Error.h"

#if defined(_WIN32)
#include <QFile>
#include <QSaveFile>
#else
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

struct Line {
    std::string_view text; // without its ending
    std::string_view ending; // "\r\n", "\n" or "" for a last line without one
};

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
        const bool crlf = newline > start && content[newline - 1] == '\r';
        const std::size_t textEnd = crlf ? newline - 1 : newline;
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
    name = trimmed(text.substr(1, close - 1));
    return true;
}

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

    std::size_t sectionAt = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view name;
        if (sectionName(lines[i].text, name) && equalNoCase(name, section)) {
            sectionAt = i;
            break;
        }
    }

    std::string out;
    out.reserve(content.size() + keyLine.size() + section.size() + 8);
    auto append = [&out](const Line& line) {
        out.append(line.text);
        out.append(line.ending);
    };

    if (sectionAt == lines.size()) {
        out.append(content);
        if (!out.empty() && out.back() != '\n')
            out.append(kNewLine);
        out.append("[").append(section).append("]").append(kNewLine);
        out.append(keyLine).append(kNewLine);
        return out;
    }

    // The section runs to the next section line; its last line that is not blank is where
    // a new key goes after.
    std::size_t end = sectionAt + 1;
    std::size_t lastFilled = sectionAt;
    std::size_t found = lines.size();
    for (; end < lines.size(); ++end) {
        std::string_view name;
        if (sectionName(lines[end].text, name))
            break;
        if (!trimmed(lines[end].text).empty())
            lastFilled = end;
        if (found == lines.size() && isKeyLine(lines[end].text, key))
            found = end;
    }

    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == found) {
            // The key keeps its own spelling and the line its ending; only the value changes.
            const std::size_t equals = lines[i].text.find('=');
            out.append(lines[i].text.substr(0, equals + 1)).append(value);
            out.append(lines[i].ending.empty() && i + 1 < lines.size() ? kNewLine : lines[i].ending);
            continue;
        }
        append(lines[i]);
        if (found == lines.size() && i == lastFilled) {
            if (lines[i].ending.empty())
                out.append(kNewLine);
            out.append(keyLine).append(kNewLine);
        }
    }
    return out;
}

namespace {

#if !defined(_WIN32)

// The whole file, or false when it cannot be read. A missing file reads as empty.
bool readWholeFile(const std::string& path, std::string& content, bool& exists, mode_t& mode)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        exists = false;
        return errno == ENOENT;
    }
    exists = true;
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    mode = status.st_mode & 07777;
    content.clear();
    char buffer[16384];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return ok;
}

bool writeAll(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t wrote = ::write(fd, data.data() + done, data.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

enum class Replaced { Yes, No, FolderRefusedNewFile };

// Writes the content to a new file beside the target and renames it over the target:
// readers, a crash or a full disk see the old file or the new one, never a part of either.
Replaced replaceAtomically(const std::string& target, const std::string& content, bool exists, mode_t mode)
{
    static unsigned counter = 0;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target + ".tmp" + std::to_string(::getpid()) + "." + std::to_string(++counter);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno == EACCES || errno == EPERM))
            return Replaced::FolderRefusedNewFile;
        if (fd < 0 && errno != EEXIST)
            return Replaced::No;
    }
    if (fd < 0)
        return Replaced::No;
    // An existing file keeps its permissions; a new one gets the usual ones (umask applies).
    bool ok = writeAll(fd, content) && (!exists || ::fchmod(fd, mode) == 0);
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok ? Replaced::Yes : Replaced::No;
}

// The road for a file that may be written in a folder that takes no new file (a shared
// classroom folder): the file itself is rewritten whole, then cut to its new length. It
// stays the same file, so its owner and its other hard links keep it.
bool rewriteInPlace(const std::string& target, const std::string& content)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && writeAll(fd, content)
              && ::ftruncate(fd, static_cast<off_t>(content.size())) == 0;
    ok = (::close(fd) == 0) && ok;
    return ok;
}

#endif

} // namespace

void WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& path)
{
    //: Error box when the results file cannot be written (on the closing screen); %1 is the
    //: file's full path.
    const auto unableToWrite = [&path]() { return GameError(TRANSLATABLE("Quorvel", "Unable to write to %1"), {path}); };

#if defined(_WIN32)
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    std::string content;
    {
        QFile existing(name);
        if (existing.exists()) {
            if (!existing.open(QIODevice::ReadOnly))
                throw unableToWrite();
            content = existing.readAll().toStdString();
        }
    }
    const std::string updated = updateProfileText(content, section, key, value);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(updated.data(), static_cast<qint64>(updated.size())) != static_cast<qint64>(updated.size())
        || !file.commit())
        throw unableToWrite();
#else
    // A link is followed: the file it names is updated and the link stays.
    std::string target = path;
    char resolved[PATH_MAX];
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && ::realpath(path.c_str(), resolved))
        target = resolved;

    std::string content;
    bool exists = false;
    mode_t mode = 0;
    if (!readWholeFile(target, content, exists, mode))
        throw unableToWrite();
    if (exists && ::access(target.c_str(), W_OK) != 0)
        throw unableToWrite();
    const std::string updated = updateProfileText(content, section, key, value);
    switch (replaceAtomically(target, updated, exists, mode)) {
    case Replaced::Yes:
        return;
    case Replaced::FolderRefusedNewFile:
        if (exists && rewriteInPlace(target, updated))
            return;
        throw unableToWrite();
    case Replaced::No:
        throw unableToWrite();
    }
#endif
}

} // namespace platform
