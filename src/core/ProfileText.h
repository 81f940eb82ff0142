// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The text of an INI ("profile") file after one key is written, with the meaning of the
// system's profile-string write:
// - a missing section is added at the end of the file;
// - a key that the section holds already (names compared without regard to case) has its
//   value replaced where it stands; a new key goes at the end of its section;
// - every other line stays byte for byte as it was, line endings included.
// Texts are bytes; new lines end with CR LF.
std::string updateProfileText(std::string_view content, std::string_view section, std::string_view key,
                              std::string_view value);
