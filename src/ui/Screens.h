// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

// The nine screens of the window. A screen is the set of controls shown together
// with the window's caption.
enum class Screen : std::size_t { Title, Help, Name, Subjects, Range, Time, Quiz, Results, Closing };

inline constexpr std::size_t kScreenCount = 9;

inline constexpr std::array<Screen, kScreenCount> kAllScreens = {
    Screen::Title, Screen::Help, Screen::Name, Screen::Subjects, Screen::Range,
    Screen::Time, Screen::Quiz, Screen::Results, Screen::Closing,
};
