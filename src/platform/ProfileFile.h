// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ProfileText.h"

#include <string>
#include <string_view>

// INI ("profile") files on disk, updated one key at a time as updateProfileText says; a
// missing file is created. Texts and paths are bytes.
namespace platform {

using ::updateProfileText;

// Updates the file. The new content replaces the old one atomically (written beside it,
// then renamed over it), so a crash or a full disk never leaves a torn file. Where the folder
// takes no new file but the file itself may be written, the file is rewritten in place, as
// the system's profile call would. A symbolic link is followed. A failure (folder or file not writable, disk full, a folder of that name)
// raises GameError "Unable to write to <path>".
void WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& path);

} // namespace platform
