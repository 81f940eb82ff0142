// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/SessionState.h"
#include "results/ResultsFile.h"

#include <string_view>

namespace platform {
class FileSystem;
}

#if defined(_WIN32)
inline constexpr char kDirectorySeparator = '\\';
#else
inline constexpr char kDirectorySeparator = '/';
#endif

// The program's directory: its full path cut back to the last separator, which stays.
// A path without a separator gives an empty text.
Text programDirFromPath(std::string_view programPath, char separator = kDirectorySeparator);

// The player's own data folder for the game, with its trailing separator:
// $XDG_DATA_HOME/quorvel/, by default ~/.local/share/quorvel/. An XDG_DATA_HOME that is not
// an absolute path is ignored; without HOME the home folder is the password database's, and
// where there is none either, the game has no data folder (empty).
Text playersDataFolder();

// The folder of the results file, with its trailing separator: the program's directory
// when a file can be made there (a copy of the game in a folder of the player's own);
// otherwise, and always for the installed game, the player's data folder for the game. The
// installed game is the one in `installedProgramDir` (the install's games folder, such as
// "/usr/games/"), also below a staging root ("/tmp/root/usr/games/"): a package never writes
// there, whoever runs it, root included. Without a data folder the program's directory
// stays the answer.
Text chooseResultsDir(const platform::FileSystem& files, const Text& programDir, const Text& playersDataFolder,
                      const Text& installedProgramDir = {});

// Deletes a results file that an earlier run left in the results folder. A directory of
// that name is left alone, and a file that cannot be removed is left without a word.
void removeStaleResultsFile(platform::FileSystem& files, const Text& resultsDir);

// Writes the results file's keys; the results folder is made before the first key when it
// is missing (the player's data folder on the first game).
ProfileWrite resultsFileWriter(platform::FileSystem& files, Text resultsDir, ProfileWrite write);

// Maps the game's font faces to free faces where the machine lacks them. A character none
// of them has (Chinese, for one) is drawn from a face that has it.
void installFontSubstitutes();

// Without any face that draws the window's letters (no font installed, or none the font
// configuration reaches) every text shows as boxes, and Qt says nothing: this says so on the
// standard error, with the packages that give the faces. True where it had to.
bool sayWhereNoFaceDrawsText();
