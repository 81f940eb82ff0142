#include "FileSystem.h"

#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

namespace platform {

namespace fs = std::filesystem;

std::string NativeFileSystem::ProgramFilePath() const
{
#if defined(_WIN32)
    char buffer[MAX_PATH + 1] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    return std::string(buffer, length);
#elif defined(__APPLE__)
    uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::string path(size, '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0)
        return {};
    path.resize(path.find('\0') == std::string::npos ? path.size() : path.find('\0'));
    return path;
#else
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
#endif
}

bool NativeFileSystem::FileExists(const std::string& path) const
{
    std::error_code error;
    return fs::is_regular_file(fs::path(path), error);
}

bool NativeFileSystem::RemoveFile(const std::string& path)
{
    std::error_code error;
    // Never a directory: remove() would take an empty one.
    if (!FileExists(path))
        return false;
    return fs::remove(fs::path(path), error) && !error;
}

} // namespace platform
