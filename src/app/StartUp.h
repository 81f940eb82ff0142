#pragma once

#include "game/SessionState.h"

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
Text ProgramDirFromPath(std::string_view programPath, char separator = kDirectorySeparator);

// Deletes a results file that an earlier run left beside the program. A directory of
// that name is left alone, and a file that cannot be removed is left without a word.
void RemoveStaleResultsFile(platform::FileSystem& files, const Text& programDir);

// Maps the form's font faces to free faces where the machine lacks them.
void InstallFontSubstitutes();
