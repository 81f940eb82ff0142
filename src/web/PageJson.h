// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Translate.h"
#include "shell/Effects.h"

#include <string>
#include <vector>

// What the page reads from the game, as JSON: the form it builds its controls from, and the
// effects of one event in their order.

// {"window": {...}, "screens": [...], "controls": [...], "tabOrder": [...], "caption": "..."}.
// Texts are in the player's language, through `translate`.
std::string formJson(const Translator& translate, const Text& startCaption);

// {"taken": true, "effects": [{"t": "show", "c": 3}, ...]}.
std::string effectsJson(const std::vector<Effect>& effects, bool taken);
