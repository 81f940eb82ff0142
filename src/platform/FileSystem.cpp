// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileSystem.h"

#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

namespace platform {

namespace fs = std::filesystem;

std::string NativeFileSystem::programFilePath() const
{
#if defined(_WIN32)
    char buffer[MAX_PATH + 1] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    // The length leaves out the terminating null and is 0 on failure, which gives an empty path.
    return std::string(buffer, length);
#elif defined(__APPLE__)
    uint32_t size = 0;
    // With no buffer this call only stores the size needed, terminating null included; the second
    // call fills the string.
    _NSGetExecutablePath(nullptr, &size);
    std::string path(size, '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0)
        return {};
    // Cuts the string at the terminator, which the size counted, so that no null byte stays in the
    // path.
    path.resize(path.find('\0') == std::string::npos ? path.size() : path.find('\0'));
    return path;
#else
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
#endif
}

bool NativeFileSystem::fileExists(const std::string& path) const
{
    std::error_code error;
    // The overload with an error code reports a missing or unreachable path as false instead of
    // throwing.
    return fs::is_regular_file(fs::path(path), error);
}

bool NativeFileSystem::removeFile(const std::string& path)
{
    std::error_code error;
    // Never a directory: remove() would take an empty one.
    if (!fileExists(path))
        return false;
    // For a link to a regular file, the link itself is removed and its target stays.
    return fs::remove(fs::path(path), error) && !error;
}

bool NativeFileSystem::canWriteFolder(const std::string& folder) const
{
    std::error_code error;
    if (folder.empty() || !fs::is_directory(fs::path(folder), error))
        return false;
#if defined(_WIN32)
    return true;
#else
    // Making an entry in a folder takes both write and search permission on it, hence the two
    // flags together.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

bool NativeFileSystem::makeFolders(const std::string& folder)
{
    std::error_code error;
    if (fs::is_directory(fs::path(folder), error))
        return true;
#if !defined(_WIN32)
    // The data folder is the player's own: others may not look into it.
    const mode_t previous = ::umask(077);
#endif
    // With the mask 077 the default mode 0777 becomes 0700 for each folder made here; folders
    // already there keep their mode. The result is passed over because false can also mean that
    // nothing had to be made, so the check at the end decides.
    fs::create_directories(fs::path(folder), error);
#if !defined(_WIN32)
    ::umask(previous);
#endif
    return fs::is_directory(fs::path(folder));
}

} // namespace platform
