// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProfileFile.h"

#include "core/ProfileText.h"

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
