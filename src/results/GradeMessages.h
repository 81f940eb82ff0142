// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Translate.h"

#include <optional>

// The message of the results screen: the player's name in a sentence chosen by the grade,
// the sentence translated before the name goes in. "N" (no answer yet) and any other text
// have none.
std::optional<Text> gradeMessage(const Text& grade, const Text& playerName, const Translator& translate = keepEnglish);
