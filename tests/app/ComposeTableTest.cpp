// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which compose table stands in where the locale has none of its own.

#include "app/ComposeTable.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

// Builds a small X locale folder on disk and checks which compose file standInComposeFile names
// for different environments. The environment is passed in as a function, so the process's own
// variables play no part. The steps share one folder and their order matters: the table of cases
// needs both compose files, and the last check runs after one has been removed.
TEST(ComposeTable, aLocaleWithoutATableOfItsOwnTakesTheOneOfCUtf8)
{
    // An X locale folder of the test's own: two tables, their list and the aliases.
    TempDir temp{"compose"};
    const fs::path dir = temp.path();
    fs::create_directories(dir / "en_US.UTF-8");
    fs::create_directories(dir / "de_DE.UTF-8");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before anything looks them up.
    std::ofstream(dir / "en_US.UTF-8" / "Compose") << "<dead_acute> <e> : \"\xC3\xA9\"\n";
    std::ofstream(dir / "de_DE.UTF-8" / "Compose") << "<dead_acute> <e> : \"\xC3\xA9\"\n";
    std::ofstream(dir / "compose.dir") << "# comment\nen_US.UTF-8/Compose\t\ten_US.UTF-8\nde_DE.UTF-8/Compose\t\tde_DE.UTF-8\n";
    std::ofstream(dir / "locale.alias") << "C.UTF-8\t\ten_US.UTF-8\ngerman:\t\tde_DE.UTF-8\n";
    const fs::path home = dir / "home";
    fs::create_directories(home);
    // The expected path follows from the files above: locale.alias leads C.UTF-8 to en_US.UTF-8,
    // and compose.dir leads that to this file.
    const std::string standIn = (dir / "en_US.UTF-8" / "Compose").string();

    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"a locale the system does not know", {{"LANG", "xx_YY.UTF-8"}}, standIn},
        {"LC_ALL before LANG", {{"LC_ALL", "xx_YY.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, standIn},
        {"an empty LC_ALL does not count", {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, std::nullopt},
        {"a locale with its own table", {{"LANG", "de_DE.UTF-8"}}, std::nullopt},
        {"a locale by its alias", {{"LC_CTYPE", "german"}}, std::nullopt},
        {"no locale at all: C, which has no table here", {}, standIn},
        {"a compose file the player chose", {{"LANG", "xx_YY.UTF-8"}, {"XCOMPOSEFILE", "/somewhere/Compose"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto environment = [&c](const std::string& name) -> std::optional<std::string> {
            // Looked up with find so that a variable set to nothing stays distinct from one not
            // set.
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::nullopt : std::optional(found->second);
        };
        EXPECT_EQ(standInComposeFile(environment, dir.string()), c.expected) << c.name;
    }

    // The player's own ~/.XCompose is theirs to keep.
    std::ofstream(home / ".XCompose") << "include \"%L\"\n";
    const auto withOwnFile = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "HOME")
            return home.string();
        if (name == "LANG")
            return "xx_YY.UTF-8";
        return std::nullopt;
    };
    EXPECT_EQ(standInComposeFile(withOwnFile, dir.string()), std::nullopt);

    // Without a table for C.UTF-8 either, nothing stands in.
    fs::remove(dir / "en_US.UTF-8" / "Compose");
    // The alias and the list still name the removed file; only the file itself is gone.
    const auto unknown = [](const std::string& name) -> std::optional<std::string> {
        return name == "LANG" ? std::optional<std::string>("xx_YY.UTF-8") : std::nullopt;
    };
    EXPECT_EQ(standInComposeFile(unknown, dir.string()), std::nullopt);
}

} // namespace
