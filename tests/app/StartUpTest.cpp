// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StartUp.h"
#include "core/FontFaces.h"
#include "platform/FileSystem.h"
#include "platform/ProfileFile.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Exercises the steps that decide where a results file goes: the program's path is cut to its
// folder, that folder or the player's data folder is chosen, a leftover tolvek.dat in the chosen
// folder is deleted, and the folder itself is made only when a key is first written. Some tests
// work on real directories through NativeFileSystem and TempDir, others on a FakeFileSystem that
// records what was asked of it. The environment and the current directory belong to the whole
// process, so tests that change them put them back. The last test checks which installed font
// stands in for a missing game face.
TEST(ProgramDir, isThePathCutBackToItsLastSeparatorWhichStays)
{
    // The separator is passed in, so both path styles can be checked on one platform. Everything
    // up to and including the last separator stays, and a path without one gives an empty text,
    // not ".".
    struct Case {
        const char* path;
        char separator;
        const char* dir;
    };
    const Case cases[] = {
        {"C:\\GAMES\\Q.EXE", '\\', "C:\\GAMES\\"},
        {"C:\\Q.EXE", '\\', "C:\\"},
        {"/usr/games/quorvel", '/', "/usr/games/"},
        {"/quorvel", '/', "/"},
        {"/home/ann/my games/quorvel", '/', "/home/ann/my games/"},
        {"C:\\GAMES\\Q.EXE", '/', ""}, // a Windows path has no Linux separator
        {"quorvel", '/', ""},
        {"", '/', ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(programDirFromPath(c.path, c.separator), c.dir) << c.path;
}

TEST(ProgramDir, ofTheRunningTestIsItsOwnDirectory)
{
    platform::NativeFileSystem files;
    const std::string path = files.programFilePath();
    // An empty path would make the comparison below meaningless, so the test stops here.
    ASSERT_FALSE(path.empty());
    // parent_path() drops the separator that programDirFromPath keeps, so it is added again before
    // comparing.
    EXPECT_EQ(programDirFromPath(path), fs::path(path).parent_path().string() + "/");
}

// Each test gets its own temporary directory in the role of the program's folder. Members are
// initialised in the order they are declared, so temp must stay ahead of dir and programDir, which
// are taken from it.
class StaleResultsFile : public ::testing::Test {
public:
    TempDir temp{"stale"};
    const fs::path dir = temp.path();
    const std::string programDir = temp.programDir();
    platform::NativeFileSystem files;
};

TEST_F(StaleResultsFile, besideTheProgramIsRemoved)
{
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
    // file closed before the removal is tried.
    std::ofstream(dir / "tolvek.dat") << "[RESULTS]\r\n";
    removeStaleResultsFile(files, programDir);
    EXPECT_FALSE(fs::exists(dir / "tolvek.dat"));
}

TEST_F(StaleResultsFile, aDirectoryOfThatNameIsLeftAlone)
{
    // An empty directory is the hard case: std::filesystem::remove would delete it, so a removal
    // that did not tell files from directories would fail this test.
    fs::create_directory(dir / "tolvek.dat");
    removeStaleResultsFile(files, programDir);
    EXPECT_TRUE(fs::is_directory(dir / "tolvek.dat"));
}

TEST_F(StaleResultsFile, inTheCurrentDirectoryIsNotTouched)
{
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directory(elsewhere);
    std::ofstream(elsewhere / "tolvek.dat") << "the user's own file";
    const fs::path before = fs::current_path();
    // From here a bare "tolvek.dat" would name the user's file, so the test fails if the folder is
    // left out of the path to be removed.
    fs::current_path(elsewhere);
    removeStaleResultsFile(files, programDir);
    // Put back before the expectation, so that later tests do not start inside the temporary
    // directory.
    fs::current_path(before);
    EXPECT_TRUE(fs::exists(elsewhere / "tolvek.dat"));
}

TEST(StaleResultsFileRemoval, thatFailsIsSilentAndStartUpGoesOn)
{
    FakeFileSystem files;
    files.files = {"/games/tolvek.dat"};
    // The file exists but refuses deletion, which is how a failed removal is provoked without real
    // permissions.
    files.undeletable = {"/games/tolvek.dat"};
    EXPECT_NO_THROW(removeStaleResultsFile(files, "/games/"));
    // Comparing the whole list also rules out a second attempt or a removal of some other file.
    EXPECT_EQ(files.removeCalls, std::vector<std::string>{"/games/tolvek.dat"});
    EXPECT_TRUE(files.fileExists("/games/tolvek.dat"));
}

TEST(StaleResultsFileRemoval, isNotAttemptedWhenThereIsNoFile)
{
    FakeFileSystem files;
    removeStaleResultsFile(files, "/games/");
    // An attempt would be recorded even though nothing is there to delete, so this shows that
    // existence is checked first.
    EXPECT_TRUE(files.removeCalls.empty());
}

} // namespace

namespace {

TEST(ResultsDir, isTheProgramsFolderWhenItTakesANewFileElseThePlayersDataFolder)
{
    const struct {
        const char* name;
        bool programFolderWritable;
        const char* dataFolder;
        std::string expected;
    } cases[] = {
        {"a copy in a folder of the player's own", true, "/home/ann/.data/quorvel/", "/games/"},
        {"installed", false, "/home/ann/.data/quorvel/", "/home/ann/.data/quorvel/"},
        {"installed, no data folder at all", false, "", "/games/"},
    };
    for (const auto& c : cases) {
        FakeFileSystem files;
        // Without this entry the fake refuses new files in "/games/", which is the installed case.
        // The last row shows the fallback: with no data folder to go to, the program's folder is
        // the answer although it is not writable.
        if (c.programFolderWritable)
            files.writableFolders = {"/games/"};
        EXPECT_EQ(chooseResultsDir(files, "/games/", c.dataFolder), c.expected) << c.name;
    }
}

TEST(ResultsDir, theInstalledGameWritesToTheDataFolderEvenWhereItsFolderIsWritable)
{
    // Root may write anywhere, /usr/games included; the installed game still never does.
    const struct {
        const char* name;
        const char* programDir;
        std::string expected;
    } cases[] = {
        {"the installed game, run by root", "/usr/games/", "/root/.local/share/quorvel/"},
        {"the installed game below a staging root", "/tmp/stage/usr/games/", "/root/.local/share/quorvel/"},
        {"a copy in another folder", "/home/ann/quorvel/", "/home/ann/quorvel/"},
        {"a folder that only starts like it", "/usr/games-old/", "/usr/games-old/"},
    };
    for (const auto& c : cases) {
        FakeFileSystem files;
        // Each program folder is writable here, so writability alone would choose it in every row.
        // Only the fourth argument below, the installed location, can send a row to the data
        // folder: "/tmp/stage/usr/games/" ends in "/usr/games/" and does, "/usr/games-old/" does
        // not.
        files.writableFolders = {c.programDir};
        EXPECT_EQ(chooseResultsDir(files, c.programDir, "/root/.local/share/quorvel/", "/usr/games/"), c.expected)
            << c.name;
    }
}

// The environment as it was, given back when the test ends.
class SavedEnvironment {
public:
    explicit SavedEnvironment(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            // A later setenv may invalidate the pointer from getenv, so the value is copied. A
            // null pointer means unset and is kept as nullopt, apart from a variable that is set
            // but empty.
            const char* value = std::getenv(name);
            m_saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
    }
    // A destructor also runs when a test leaves early through GTEST_SKIP or a failed ASSERT, so
    // the variables are restored on those paths too.
    ~SavedEnvironment()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;

private:
    // The names are kept as bare pointers and must outlive this object; string literals do.
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST(ResultsDir, thePlayersDataFolderFollowsXdgDataHomeElseTheHomeFolder)
{
    // Must come before the first setenv or unsetenv, or the changed values would be the ones
    // saved.
    const SavedEnvironment saved{"XDG_DATA_HOME", "HOME"};
    const struct {
        const char* name;
        const char* xdgDataHome;
        const char* home;
        std::string expected;
    } cases[] = {
        {"XDG_DATA_HOME set", "/home/ann/.data", "/home/ann", "/home/ann/.data/quorvel/"},
        {"XDG_DATA_HOME unset", nullptr, "/home/ann", "/home/ann/.local/share/quorvel/"},
        {"XDG_DATA_HOME empty", "", "/home/ann", "/home/ann/.local/share/quorvel/"},
        {"XDG_DATA_HOME relative (ignored)", "data", "/home/ann", "/home/ann/.local/share/quorvel/"},
        {"XDG_DATA_HOME set, HOME unset", "/home/ann/.data", nullptr, "/home/ann/.data/quorvel/"},
    };
    for (const auto& c : cases) {
        // A null entry unsets the variable while "" sets it to nothing. getenv tells the two
        // apart, yet both rows expect the folder below HOME.
        if (c.xdgDataHome)
            setenv("XDG_DATA_HOME", c.xdgDataHome, 1);
        else
            unsetenv("XDG_DATA_HOME");
        if (c.home)
            setenv("HOME", c.home, 1);
        else
            unsetenv("HOME");
        EXPECT_EQ(playersDataFolder(), c.expected) << c.name;
    }
}

// Without HOME (a service, a stripped environment) the data folder is below the home that
// the password database gives, never at the root of the file system.
TEST(ResultsDir, withoutHomeThePlayersDataFolderIsBelowThePasswordDatabasesHome)
{
    const SavedEnvironment saved{"XDG_DATA_HOME", "HOME"};
    unsetenv("XDG_DATA_HOME");
    const passwd* entry = ::getpwuid(::getuid());
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/')
        GTEST_SKIP() << "this user has no home in the password database";
    // getpwuid returns storage that a later call may overwrite, so the path is copied before
    // playersDataFolder runs.
    const std::string expected = fs::path(entry->pw_dir).lexically_normal().string();
    // The cast gives the braced list a single element type; a bare nullptr beside string literals
    // would not compile.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        if (home)
            setenv("HOME", home, 1);
        else
            unsetenv("HOME");
        const Text folder = playersDataFolder();
        // rfind with position 0 can match only at the start, so this is a prefix test. A home of
        // "/" is handled apart, since appending to it would expect "//.local/share/".
        EXPECT_EQ(folder.rfind(expected == "/" ? "/.local/share/" : expected + "/.local/share/", 0), 0u)
            << (home ? home : "unset") << ": " << folder;
        EXPECT_TRUE(folder.ends_with("/quorvel/")) << folder;
    }
}

TEST(ResultsDir, theStaleFileIsDeletedInTheChosenFolder)
{
    FakeFileSystem files;
    // Both folders hold a file of that name. The fake's "/games/" is not writable, so the data
    // folder is chosen and only the file there may go.
    files.files = {"/games/tolvek.dat", "/home/ann/.local/share/quorvel/tolvek.dat"};
    const Text resultsDir = chooseResultsDir(files, "/games/", "/home/ann/.local/share/quorvel/");
    removeStaleResultsFile(files, resultsDir);
    EXPECT_EQ(files.removeCalls, std::vector<std::string>{"/home/ann/.local/share/quorvel/tolvek.dat"});
    EXPECT_TRUE(files.fileExists("/games/tolvek.dat"));
}

TEST(ResultsDir, isMadeOnTheFirstWriteOnlyAndTheKeysGoThrough)
{
    FakeFileSystem files;
    RecordingProfileWriter profile;
    const ProfileWrite write = resultsFileWriter(files, "/home/ann/.local/share/quorvel/", profile.writer());
    EXPECT_TRUE(files.madeFolders.empty()); // nothing is made at start-up
    write("RESULTS", "Question1", "7 + 5", "/home/ann/.local/share/quorvel/tolvek.dat");
    EXPECT_EQ(files.madeFolders, std::vector<std::string>{"/home/ann/.local/share/quorvel/"});
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(profile.writes.size(), 1u);
    EXPECT_EQ(profile.writes[0].path, "/home/ann/.local/share/quorvel/tolvek.dat");
}

TEST(ResultsDir, aMissingDataFolderIsMadePrivateWithItsParents)
{
    TempDir temp{"data-home"};
    platform::NativeFileSystem files;
    // Neither "share" nor "quorvel" exists yet, so makeFolders has two levels to make.
    const std::string folder = (temp.path() / "share" / "quorvel").string() + "/";
    EXPECT_FALSE(files.canWriteFolder(folder));
    ASSERT_TRUE(files.makeFolders(folder));
    EXPECT_TRUE(files.canWriteFolder(folder));
    // The mask drops bits such as set-group-ID, which a new directory can inherit from its parent,
    // and leaves the nine access bits: 0700 is expected.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    platform::WritePrivateProfileString("RESULTS", "Question1", "7 + 5", folder + "tolvek.dat");
    EXPECT_EQ(readFile(folder + "tolvek.dat"), "[RESULTS]\r\nQuestion1=7 + 5\r\n");
}

// A face the machine lacks is drawn in the first of its stand-ins that is installed, plain
// or bold, whether the font names the face alone or the face and its stand-ins.
TEST(FontSubstitutes, aMissingFaceIsDrawnInItsFirstInstalledStandIn)
{
    for (const char* face : kGameFaces) {
        const QString name = QString::fromLatin1(face);
        SCOPED_TRACE(face);
        QString standIn;
        for (const QString& each : QFont::substitutes(name)) {
            if (QFontDatabase::hasFamily(each)) {
                standIn = each;
                break;
            }
        }
        for (const bool bold : {false, true}) {
            QFont alone(name);
            alone.setBold(bold);
            // Copied after setBold, so both fonts have the same weight and differ only in how the
            // families are given.
            QFont listed = alone;
            listed.setFamilies(QStringList{name} + QFont::substitutes(name));
            for (const QFont& font : {alone, listed}) {
                // A face of more than one foundry is named with its foundry: "Z003 [urw]".
                const QString drawnIn = QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
                if (drawnIn.compare(name, Qt::CaseInsensitive) == 0)
                    continue; // the machine has the face itself
                EXPECT_EQ(drawnIn.compare(standIn, Qt::CaseInsensitive), 0)
                    << drawnIn.toStdString() << " for " << standIn.toStdString() << (bold ? ", bold" : "");
            }
        }
    }
}

} // namespace
