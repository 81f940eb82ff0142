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
#include <csignal>
#include <cstdlib>
#include <dirent.h>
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

// The whole file, or false when it cannot be read. A missing file reads as empty. Only a
// regular file is read: a link is not followed, and a FIFO, a device or a socket is refused at
// once (opened without waiting for a writer), a folder too.
bool readWholeFile(const std::string& path, std::string& content, bool& exists, mode_t& mode)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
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

bool writeAllAt(int fd, const char* data, std::size_t size, off_t offset)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t wrote = ::pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The temporaries this writer names "<file>.tmp<pid>.<n>": those of a process that is no
// longer running (killed in the moment between naming one and renaming it) are removed.
void removeLeftTemporaries(const std::string& target)
{
    const std::string folder = folderOf(target);
    const std::string prefix = target.substr(target.rfind('/') + 1) + ".tmp";
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.rfind(prefix, 0) != 0)
            continue;
        const std::string rest = name.substr(prefix.size());
        const std::size_t dot = rest.find('.');
        if (dot == std::string::npos || dot == 0 || rest.find_first_not_of("0123456789.") != std::string::npos)
            continue;
        const long pid = std::strtol(rest.substr(0, dot).c_str(), nullptr, 10);
        if (pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(listing), name.c_str(), 0);
    }
    ::closedir(listing);
}

enum class Replaced { Yes, No, NoRoom, FolderRefusedNewFile };

Replaced failureOf(int error)
{
    return error == ENOSPC || error == EDQUOT ? Replaced::NoRoom : Replaced::No;
}

// Writes the content to a new file beside the target and renames it over the target:
// readers, a crash or a full disk see the old file or the new one, never a part of either.
// The new file has no name while it is written (where the file system allows), so a kill
// leaves nothing behind; the rename replaces a link planted at the target, never its target.
Replaced replaceAtomically(const std::string& target, const std::string& content, bool exists, mode_t mode)
{
    static unsigned counter = 0;
    const auto temporaryName = [&] {
        return target + ".tmp" + std::to_string(::getpid()) + "." + std::to_string(++counter);
    };
    int fd = ::open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = fd >= 0;
    if (!unnamed && (errno == EACCES || errno == EPERM || errno == EROFS))
        return errno == EROFS ? Replaced::No : Replaced::FolderRefusedNewFile;
    std::string temporary;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName();
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && (errno == EACCES || errno == EPERM))
            return Replaced::FolderRefusedNewFile;
        if (fd < 0 && errno != EEXIST)
            return failureOf(errno);
    }
    if (fd < 0)
        return Replaced::No;
    // An existing file keeps its permissions; a new one gets the usual ones (umask applies).
    bool ok = writeAllAt(fd, content.data(), content.size(), 0);
    int error = ok ? 0 : errno;
    ok = ok && (!exists || ::fchmod(fd, mode) == 0);
    if (ok && unnamed) {
        // Named at the last moment, then renamed over the target.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = temporaryName();
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
                break;
            if (errno != EEXIST) {
                error = errno;
                ok = false;
                temporary.clear();
                break;
            }
            temporary.clear();
        }
        ok = ok && !temporary.empty();
    }
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok && !temporary.empty())
        ::unlink(temporary.c_str());
    return ok ? Replaced::Yes : failureOf(error);
}

// The road for a file that may be written where a new one cannot: a folder that takes no new
// file (a shared classroom folder), or a disk without room for a second copy. The file
// itself is rewritten, and stays the same file, so its owner and its other hard links keep
// it. What it grows by is written first, past its old end: without room for that, it is cut
// back and stays as it was. Only then is the rest written over the old content, in room the
// file already has, and the file cut to its new length.
bool rewriteInPlace(const std::string& target, const std::string& content)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const auto oldSize = static_cast<std::size_t>(ok ? status.st_size : 0);
    if (ok && content.size() > oldSize) {
        ok = writeAllAt(fd, content.data() + oldSize, content.size() - oldSize, static_cast<off_t>(oldSize))
             && ::fsync(fd) == 0;
        if (!ok) {
            (void)::ftruncate(fd, static_cast<off_t>(oldSize));
            ::close(fd);
            return false;
        }
    }
    ok = ok && writeAllAt(fd, content.data(), std::min(content.size(), oldSize), 0)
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
    // Only a regular file is written, never through a link: a link planted where the file
    // goes would have the results replace whatever it names.
    const std::string& target = path;
    std::string content;
    bool exists = false;
    mode_t mode = 0;
    if (!readWholeFile(target, content, exists, mode))
        throw unableToWrite();
    if (exists && ::access(target.c_str(), W_OK) != 0)
        throw unableToWrite();
    const std::string updated = updateProfileText(content, section, key, value);
    removeLeftTemporaries(target);
    switch (replaceAtomically(target, updated, exists, mode)) {
    case Replaced::Yes:
        return;
    case Replaced::FolderRefusedNewFile:
    case Replaced::NoRoom:
        if (exists && rewriteInPlace(target, updated))
            return;
        throw unableToWrite();
    case Replaced::No:
        throw unableToWrite();
    }
#endif
}

} // namespace platform
