// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>
#include <string_view>

// The game keeps its texts as Windows-1252 bytes; these convert them at the edges,
// where text meets the screen or the keyboard.
namespace platform {

QString fromCp1252(std::string_view bytes);

// Characters that Windows-1252 cannot hold become "?".
std::string toCp1252(const QString& text);

// One Unicode code point as its Windows-1252 byte, or '?' when it has none.
char toCp1252Char(char32_t codePoint);

} // namespace platform
