// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// Where each character a reader sees begins in a UTF-8 text (grapheme clusters, by Qt's
// QTextBoundaryFinder): a letter with its combining accents, an emoji with its modifiers
// or joined emoji, a flag of two regional letters, each count as one. Byte offsets, in
// ascending order; ill-formed UTF-8 counts one character per replaced part.
std::vector<std::size_t> characterStarts(std::string_view utf8);

} // namespace platform
