// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Texts of the game are Unicode, held as UTF-8 ("÷" is the two bytes C3 B7). Only the
// results file is Windows-1252, converted where it is written.
using Text = std::string;
