#pragma once

#include <string_view>

// The results file the game writes beside the program.
inline constexpr std::string_view kResultsFileName = "tolvek.dat";
