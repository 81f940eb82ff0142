// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// The results file the game writes beside the program.
inline constexpr std::string_view kResultsFileName = "tolvek.dat";
