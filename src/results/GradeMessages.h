// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/SessionState.h"

#include <optional>

// The message of the results screen: a beginning, the player's name and an ending chosen
// by the grade. "N" (no answer yet) and any other text have none.
std::optional<Text> gradeMessage(const Text& grade, const Text& playerName);

// The texts of the results screen's labels.
Text correctAnswersCaption(std::int32_t correct);
Text wrongAnswersCaption(std::int32_t wrong);
Text scoreAnswersCaption(std::int32_t score);
Text gradeAnswersCaption(const Text& grade);
