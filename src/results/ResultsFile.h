// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/SessionState.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Writes one key of an INI file: (section, key, value, path). Section, key and value are the
// file's own bytes.
using ProfileWrite =
    std::function<void(std::string_view section, std::string_view key, std::string_view value, const Text& path)>;

// One key of the results file, in the file's own bytes (Windows-1252).
struct ProfileEntry {
    std::string section;
    std::string key;
    std::string value;
    bool operator==(const ProfileEntry&) const = default;
};

// Where the results file goes: its folder and its name.
Text resultsFilePath(const TSessionState& session);

// Every key of the results file in the order they are written: Question<n>, Answer<n>,
// Check<n> for n = 1 to QuestionNo - 1, in section RESULTS. None when no question was answered.
std::vector<ProfileEntry> resultsFileEntries(const TSessionState& session);

// The bytes of a results file that had no such file before it: the entries written one by
// one, as saveResultsFile writes them into a new file. A browser offers these as a download.
std::string newResultsFileBytes(const std::vector<ProfileEntry>& entries);

// Writes the keys to the file at the path, one key at a time and in their order, as a window
// writes the game's results file. A write that fails after whole questions (three keys each)
// went in raises GameError "Unable to write to <path>; the file keeps the answers up
// to question <n>"; one that fails before raises the writer's own error.
void writeResultsEntries(const Text& path, const std::vector<ProfileEntry>& entries, const ProfileWrite& write);

// Writes every answered question to the results file in its folder, one key at a
// time: Question<n>, Answer<n>, Check<n> for n = 1 to QuestionNo - 1, in section RESULTS.
// The file is Windows-1252: questions, answers and marks are digits, signs and the division
// sign (the byte 0xF7). Nothing is written, and no file is created, when no question was
// answered.
void saveResultsFile(const TSessionState& session, const ProfileWrite& write);
