// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>

// Qt composes dead keys and compose sequences from the X compose table of the locale named by
// LC_ALL, LC_CTYPE or LANG. A locale the system does not know (LANG=xx_YY.UTF-8) has none,
// and every dead key would be dropped without a word. The table of the C.UTF-8 locale then
// stands in, as for a locale that the system gives no table of its own.

// Reads an environment variable; none where it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const std::string& name)>;

// The compose file to hand to the compose library (XCOMPOSEFILE) where the locale's own
// table cannot be found; none where the player chose a file, has one of their own, or the
// locale has its table. `x11LocaleDir` holds compose.dir and locale.alias.
std::optional<std::string> standInComposeFile(const EnvironmentReader& environment, const std::string& x11LocaleDir);

// Sets XCOMPOSEFILE before Qt's input context starts, where a stand-in is needed.
void useStandInComposeTableWhereNeeded();
