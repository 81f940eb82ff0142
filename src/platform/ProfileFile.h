// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// INI ("profile") files, updated one key at a time with the meaning of the system's
// profile-string write:
// - a missing file is created, a missing section is added at the end of the file;
// - a key that the section holds already (names compared without regard to case) has its
//   value replaced where it stands; a new key goes at the end of its section;
// - every other line stays byte for byte as it was, line endings included.
// Texts and paths are bytes; new lines end with CR LF.
namespace platform {

// The file's content after one update.
std::string updateProfileText(std::string_view content, std::string_view section, std::string_view key,
                              std::string_view value);

// Updates the file. The new content replaces the old one atomically (written beside it,
// then renamed over it), so a crash or a full disk never leaves a torn file. Where the folder
// takes no new file but the file itself may be written, the file is rewritten in place, as
// the system's profile call would. A symbolic link is followed. A failure (folder or file not writable, disk full, a folder of that name)
// raises GameError "Unable to write to <path>".
void WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& path);

} // namespace platform
