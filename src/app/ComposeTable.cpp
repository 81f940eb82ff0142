// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComposeTable.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The other column of the first line of an X locale file whose column `from` is `name`
// (locale.alias: a name and its alias, the name perhaps ending in ":"; compose.dir: a
// compose file and a locale it serves).
std::optional<std::string> lookUp(const std::string& file, const std::string& name, int from)
{
    std::ifstream lines(file);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream columns(line);
        std::string first;
        std::string second;
        if (!(columns >> first >> second))
            continue;
        if (from == 0 && !first.empty() && first.back() == ':')
            first.pop_back();
        if ((from == 0 ? first : second) == name)
            return from == 0 ? second : first;
    }
    return std::nullopt;
}

// The compose file the system gives a locale, as the compose library finds it: through
// the locale's alias, then the compose files' list.
std::optional<std::string> composeFileOf(const std::string& locale, const std::string& dir)
{
    const std::string resolved = lookUp(dir + "/locale.alias", locale, 0).value_or(locale);
    if (const auto file = lookUp(dir + "/compose.dir", resolved, 1))
        return dir + "/" + *file;
    return std::nullopt;
}

bool exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::optional<std::string> standInComposeFile(const EnvironmentReader& environment, const std::string& x11LocaleDir)
{
    const auto set = [&](const char* name) -> std::optional<std::string> {
        auto value = environment(name);
        return value && !value->empty() ? value : std::nullopt;
    };
    // The player's own choice or file comes first for the compose library too.
    if (set("XCOMPOSEFILE"))
        return std::nullopt;
    if (const auto config = set("XDG_CONFIG_HOME"); config && exists(*config + "/XCompose"))
        return std::nullopt;
    if (const auto home = set("HOME"); home && exists(*home + "/.XCompose"))
        return std::nullopt;
    std::string locale = "C";
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (const auto value = set(name)) {
            locale = *value;
            break;
        }
    }
    if (const auto own = composeFileOf(locale, x11LocaleDir); own && exists(*own))
        return std::nullopt;
    if (const auto standIn = composeFileOf("C.UTF-8", x11LocaleDir); standIn && exists(*standIn))
        return standIn;
    return std::nullopt;
}

void useStandInComposeTableWhereNeeded()
{
    // A locale the C library knows has its table among the system's (C.UTF-8 too): the
    // lists are read only for one it does not know, and start-up stays as quick.
    if (const locale_t known = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr))) {
        ::freelocale(known);
        return;
    }
    const auto environment = [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::string dir = environment("XLOCALEDIR").value_or("/usr/share/X11/locale");
    if (const auto file = standInComposeFile(environment, dir))
        ::setenv("XCOMPOSEFILE", file->c_str(), 1);
}
