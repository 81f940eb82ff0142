// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace platform {

// The few file operations start-up needs. Paths are the system's own bytes.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The full path of the running program file.
    virtual std::string programFilePath() const = 0;
    // True only for an existing regular file (or a link to one), never for a directory.
    virtual bool fileExists(const std::string& path) const = 0;
    // Removes the file; false when it could not be removed.
    virtual bool removeFile(const std::string& path) = 0;
    // True when a new file can be made in the folder.
    virtual bool canWriteFolder(const std::string& folder) const = 0;
    // Makes the folder and the folders above it that are missing (private to the user);
    // false when it cannot.
    virtual bool makeFolders(const std::string& folder) = 0;
};

class NativeFileSystem final : public FileSystem {
public:
    NativeFileSystem() = default;
    NativeFileSystem(const NativeFileSystem&) = delete;
    NativeFileSystem& operator=(const NativeFileSystem&) = delete;
    std::string programFilePath() const override;
    bool fileExists(const std::string& path) const override;
    bool removeFile(const std::string& path) override;
    bool canWriteFolder(const std::string& folder) const override;
    bool makeFolders(const std::string& folder) override;
};

} // namespace platform
