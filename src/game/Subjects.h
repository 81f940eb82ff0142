// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The subjects as bits of the subject mask.
inline constexpr std::int32_t kAddition = 1;
inline constexpr std::int32_t kSubtraction = 2;
inline constexpr std::int32_t kMultiplication = 4;
inline constexpr std::int32_t kDivision = 8;
