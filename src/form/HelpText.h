// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Translate.h"

#include <array>

// The built-in instructions: 44 lines, each followed by a line break in the help field.
inline constexpr std::size_t kHelpLineCount = 44;
const std::array<Translatable, kHelpLineCount>& helpLines();
// The lines joined, each in the language of the translation.
Text helpText(const Translator& translate = keepEnglish);
