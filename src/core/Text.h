// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Texts of the game are Windows-1252 bytes; the division sign is the byte 0xF7.
using Text = std::string;
