// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// The few Unicode properties the rules read, as sorted ranges of code points.
struct CodePointRange {
    char32_t first;
    char32_t last;
};

namespace unicode_tables {
extern const std::vector<CodePointRange> kWide;
extern const std::vector<CodePointRange> kSpacingMarks;
extern const std::vector<CodePointRange> kRightToLeft;
} // namespace unicode_tables

bool inRanges(const std::vector<CodePointRange>& ranges, char32_t codePoint);
