#include "app/StartUp.h"
#include "platform/FileSystem.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(ProgramDir, isThePathCutBackToItsLastSeparatorWhichStays)
{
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
        EXPECT_EQ(ProgramDirFromPath(c.path, c.separator), c.dir) << c.path;
}

TEST(ProgramDir, ofTheRunningTestIsItsOwnDirectory)
{
    platform::NativeFileSystem files;
    const std::string path = files.ProgramFilePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(ProgramDirFromPath(path), fs::path(path).parent_path().string() + "/");
}

class StaleResultsFile : public ::testing::Test {
public:
    TempDir temp{"stale"};
    const fs::path dir = temp.path();
    const std::string programDir = temp.programDir();
    platform::NativeFileSystem files;
};

TEST_F(StaleResultsFile, besideTheProgramIsRemoved)
{
    std::ofstream(dir / "tolvek.dat") << "[RESULTS]\r\n";
    RemoveStaleResultsFile(files, programDir);
    EXPECT_FALSE(fs::exists(dir / "tolvek.dat"));
}

TEST_F(StaleResultsFile, aDirectoryOfThatNameIsLeftAlone)
{
    fs::create_directory(dir / "tolvek.dat");
    RemoveStaleResultsFile(files, programDir);
    EXPECT_TRUE(fs::is_directory(dir / "tolvek.dat"));
}

TEST_F(StaleResultsFile, inTheCurrentDirectoryIsNotTouched)
{
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directory(elsewhere);
    std::ofstream(elsewhere / "tolvek.dat") << "the user's own file";
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere);
    RemoveStaleResultsFile(files, programDir);
    fs::current_path(before);
    EXPECT_TRUE(fs::exists(elsewhere / "tolvek.dat"));
}

TEST(StaleResultsFileRemoval, thatFailsIsSilentAndStartUpGoesOn)
{
    FakeFileSystem files;
    files.files = {"/games/tolvek.dat"};
    files.undeletable = {"/games/tolvek.dat"};
    EXPECT_NO_THROW(RemoveStaleResultsFile(files, "/games/"));
    EXPECT_EQ(files.removeCalls, std::vector<std::string>{"/games/tolvek.dat"});
    EXPECT_TRUE(files.FileExists("/games/tolvek.dat"));
}

TEST(StaleResultsFileRemoval, isNotAttemptedWhenThereIsNoFile)
{
    FakeFileSystem files;
    RemoveStaleResultsFile(files, "/games/");
    EXPECT_TRUE(files.removeCalls.empty());
}

} // namespace
