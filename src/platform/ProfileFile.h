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
// unnamed until it is complete, then renamed over it), so a crash or a full disk never leaves
// a torn file, and a killed update leaves no temporary behind for long (a later update
// removes those of a process that is gone). Where the folder takes no new file, or the disk
// has no room for a second copy, but the file itself may be written, the file is rewritten in
// place, as the system's profile call would: it keeps its old content unless there is room
// for the new one. Only a regular file is written: a symbolic link, a FIFO, a device, a
// socket or a folder at the path is refused at once, and nothing is written through a link.
// A failure raises GameError "Unable to write to <path>".
void WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& path);

} // namespace platform
